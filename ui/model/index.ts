export type { Mod, ModMeta, NumberField, PackageEntry, PackageType, ResearchEntry } from './types';
export { PACKAGE_TYPES } from './types';
export {
	CORE_CONFIGURATIONS,
	MAX_CLOCK_MIN,
	MAX_RESEARCH_X,
	MAX_RESEARCH_Y,
	MOD_AUTHOR_MAX,
	MOD_NAME_MAX,
	MOD_VERSION_MAX,
	PACKAGE_NAME_MAX,
	PACKAGE_NAME_PART_MAX,
	PIN_COUNT_MAX,
	PIN_COUNT_MIN,
	SUPPORTED_GAME_VERSION
} from './constants';
export {
	NEW_PACKAGE_DEFAULTS,
	NEW_RESEARCH_DEFAULTS,
	PACKAGE_READ_DEFAULTS,
	RESEARCH_READ_DEFAULTS
} from './defaults';
export { formatThousands, numberFieldToText, numberToText, textToNumber } from './numbers';
export { cutToLength } from './text_cut';
export {
	findResearchByName,
	firstResearchByName,
	needsResearch,
	removePackage,
	replacePackage,
	researchToEdit,
	restorePackage,
	type FoundResearch,
	type OwnResearch,
	type RemovedPackage,
	type RestoredPlace
} from './package_research';
export { readModFile } from './mod_file_reader';
export { writeModFile, writesReadably } from './mod_file_writer';
export { copyOfMod, packagesAlike, writtenAlike } from './mod_snapshot';
export { applyStep, packageLeft, stepBetween, type ListSplice, type ModStep, type StepWay } from './mod_step';
export { buildPackageName, isValidPackageName, parsePackageName, type PackageNameParts } from './package_name';
export { choosePackageImage, PACKAGE_IMAGES, packageImagePath, type PackageImageKey } from './package_images';
export { BaseResearchCatalogue, CPU_TAB, isBasePackageName, type BaseResearch } from './base_catalogue';
export { nameOfCopy } from './copy_name';
export { readRecoveryCopy, RECOVERY_FORMAT, writeRecoveryCopy, type RecoveryCopy } from './recovery_copy';
export {
	boxesCover,
	placeBox,
	RD_BOX_BORDER,
	RD_BOX_OUTER_SIZE,
	RD_BOX_SIZE,
	RD_GRID_UNIT,
	type BoxPlace,
	type GridItem
} from './research_grid';
export { isInResearchTree, researchTree, type ResearchItem, type TreeBox } from './research_tree';
export { checkMod, checkModInSteps } from './mod_check';
export {
	PROBLEM_RULES,
	type ModProblem,
	type ProblemCode,
	type ProblemFix,
	type ProblemRecord,
	type ProblemSeverity
} from './mod_problems';
