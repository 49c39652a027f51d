// The check on a whole mod: what the game would trip on and what is probably unintended. Each
// record is looked at once; tables of names (kept from one check to the next while no name
// changes) and a map of the research tree's grid stand in for comparing records pair by pair.
import { BaseResearchCatalogue, packageNamesOf, type BaseResearch } from './base_catalogue';
import { coveredBoxes } from './box_covers';
import { checkHeader } from './header_checks';
import { ProblemList, type ModProblem } from './mod_problems';
import { nameTables, type NameTables } from './name_tables';
import { checkPackage, type PackageCheckContext } from './package_checks';
import { PROBLEM_TEXTS } from './problem_texts';
import { researchTree } from './research_tree';
import type { Mod, PackageEntry, ResearchEntry } from './types';

/**
 * For each package whose box covers another box of the tree, the base game's or the mod's: that
 * box's name. Two packages of one name show the same entry twice: that is one box, the first
 * package's, and the shared name an error already.
 */
function coveringPackages(mod: Mod, base: readonly BaseResearch[], names: NameTables): (string | undefined)[] {
	const boxes = researchTree(mod, base, names.firstResearch).filter(
		(box) => box.packageIndex === undefined || !names.later[box.packageIndex]
	);
	const covered = coveredBoxes(boxes, (box) => box.packageIndex !== undefined);
	const coveredNames = new Array<string | undefined>(mod.packages.length).fill(undefined);
	boxes.forEach(({ packageIndex }, index) => {
		const other = covered[index];
		if (packageIndex !== undefined && other) coveredNames[packageIndex] = other.res.name;
	});
	return coveredNames;
}

function checkOrphans(research: readonly ResearchEntry[], firstPackage: ReadonlyMap<string, number>, found: ProblemList): void {
	research.forEach((entry, index) => {
		if (!firstPackage.has(entry.name))
			found.add('orphanResearch', { kind: 'research', index, name: entry.name }, PROBLEM_TEXTS.orphanResearch(entry.name));
	});
}

/** The packages from `start` up to (not including) `end`, or to the last. */
function checkPackages(
	packages: readonly PackageEntry[],
	start: number,
	end: number,
	context: PackageCheckContext,
	found: ProblemList
): void {
	for (let index = start; index < Math.min(end, packages.length); index++) {
		checkPackage(packages[index], index, context, found);
	}
}

/** Packages looked at between two pauses of the check in steps: a few milliseconds' work. */
const PACKAGES_PER_STEP = 500;

/**
 * The check in steps: it pauses (yields) between its parts and every few hundred packages, so
 * that the check of a long mod can be spread over several tasks. It ends with what `checkMod`
 * gives; the mod must not change meanwhile.
 */
export function* checkModInSteps(mod: Mod, base: readonly BaseResearch[] = BaseResearchCatalogue): Generator<void, ModProblem[], void> {
	const names = nameTables(mod);
	yield;
	const context = {
		sharedName: names.shared,
		baseNames: packageNamesOf(base),
		firstResearch: names.firstResearch,
		coveredBoxes: coveringPackages(mod, base, names)
	};
	yield;
	const found = new ProblemList();
	checkHeader(mod.meta, found);
	for (let start = 0; start < mod.packages.length; start += PACKAGES_PER_STEP) {
		checkPackages(mod.packages, start, start + PACKAGES_PER_STEP, context, found);
		yield;
	}
	checkOrphans(mod.research ?? [], names.firstPackage, found);
	return found.all();
}

/**
 * Every problem of the mod: errors first, then warnings; within each, the header's, then the
 * packages' in package order, then the research entries' that belong to no package, in list order.
 */
export function checkMod(mod: Mod, base: readonly BaseResearch[] = BaseResearchCatalogue): ModProblem[] {
	const steps = checkModInSteps(mod, base);
	for (;;) {
		const step = steps.next();
		if (step.done) return step.value;
	}
}
