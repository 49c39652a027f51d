// The mod check's rules on one package and the research entry it is researched by.
import { CORE_CONFIGURATIONS, MAX_CLOCK_MIN, MAX_RESEARCH_X, MAX_RESEARCH_Y } from './constants';
import type { ProblemList, ProblemRecord } from './mod_problems';
import { numberToText } from './numbers';
import { PACKAGE_IMAGES } from './package_images';
import { isValidPackageName } from './package_name';
import { needsResearch } from './package_research';
import { PACKAGE_NUMBER_LABELS, PROBLEM_TEXTS, RESEARCH_NUMBER_LABELS } from './problem_texts';
import type { NumberField, PackageEntry, ResearchEntry } from './types';

/** What the rules on one package need to know of the whole mod and the base game. */
export interface PackageCheckContext {
	/** By package position: whether another package of the mod bears the same name. */
	sharedName: readonly boolean[];
	/** The names of the base game's research of the CPU tab. */
	baseNames: ReadonlySet<string>;
	/** The first research entry of each name, the one a package of that name is researched by. */
	firstResearch: ReadonlyMap<string, ResearchEntry>;
	/** By package position: for a package whose box covers another in the research tree, that box's name. */
	coveredBoxes: readonly (string | undefined)[];
}

const IMAGE_KEYS: ReadonlySet<string> = new Set(PACKAGE_IMAGES.map((image) => image.key));
const CORE_VALUES: ReadonlySet<string> = new Set(CORE_CONFIGURATIONS.map((core) => core.value));
const MIN_RESEARCH_X = 1;

/** Not-a-number is an error, an empty field a warning; each field is told by its label. */
function checkNumbers<K extends string>(
	record: Record<K, NumberField>,
	labels: readonly (readonly [K, string])[],
	where: ProblemRecord,
	found: ProblemList
): void {
	for (const [key, label] of labels) {
		const value = record[key];
		if (value === null) found.add('emptyNumber', where, PROBLEM_TEXTS.emptyNumber(label));
		else if (Number.isNaN(value)) found.add('notANumber', where, PROBLEM_TEXTS.notANumber(label));
	}
}

function checkName(pckg: PackageEntry, index: number, context: PackageCheckContext, where: ProblemRecord, found: ProblemList): void {
	if (!isValidPackageName(pckg.name)) found.add('invalidName', where, PROBLEM_TEXTS.invalidName);
	if (context.sharedName[index]) found.add('duplicateName', where, PROBLEM_TEXTS.duplicateName);
	if (context.baseNames.has(pckg.name)) found.add('baseGameName', where, PROBLEM_TEXTS.baseGameName);
}

// Limits on numbers leave out empty and not-a-number fields, which have problems of their own.
function checkResearch(research: ResearchEntry, where: ProblemRecord, found: ProblemList): void {
	checkNumbers(research, RESEARCH_NUMBER_LABELS, where, found);
	const { x, y } = research;
	if (x !== null && x > MAX_RESEARCH_X) found.add('xTooLarge', where, PROBLEM_TEXTS.xTooLarge);
	if (y !== null && y > MAX_RESEARCH_Y) found.add('yTooLarge', where, PROBLEM_TEXTS.yTooLarge);
	if (x !== null && x < MIN_RESEARCH_X) found.add('xTooSmall', where, PROBLEM_TEXTS.xTooSmall);
}

function checkLimitations(pckg: PackageEntry, where: ProblemRecord, found: ProblemList): void {
	const { maxClock, maxCore, time, res, img } = pckg;
	if (maxClock !== null && maxClock < MAX_CLOCK_MIN) found.add('maxClockTooLow', where, PROBLEM_TEXTS.maxClockTooLow);
	if (!CORE_VALUES.has(maxCore)) found.add('unknownCore', where, PROBLEM_TEXTS.unknownCore(maxCore));
	if (time !== null && time < 0) found.add('negativeTime', where, PROBLEM_TEXTS.negativeTime);
	if (res !== null && !Number.isNaN(res) && res !== 0 && res !== 1)
		found.add('unusualRes', where, PROBLEM_TEXTS.unusualRes(numberToText(res)));
	if (!IMAGE_KEYS.has(img)) found.add('unknownImage', where, PROBLEM_TEXTS.unknownImage(img));
}

/** Adds every problem of the package at `index`, in the order of the rules. */
export function checkPackage(pckg: PackageEntry, index: number, context: PackageCheckContext, found: ProblemList): void {
	const where: ProblemRecord = { kind: 'package', index, name: pckg.name };
	checkName(pckg, index, context, where, found);
	checkNumbers(pckg, PACKAGE_NUMBER_LABELS, where, found);
	const research = needsResearch(pckg) ? context.firstResearch.get(pckg.name) : undefined;
	if (research) checkResearch(research, where, found);
	else if (needsResearch(pckg)) found.add('missingResearch', where, PROBLEM_TEXTS.missingResearch);
	checkLimitations(pckg, where, found);
	const covered = context.coveredBoxes[index];
	if (covered !== undefined) found.add('boxCovers', where, PROBLEM_TEXTS.boxCovers(covered));
}
