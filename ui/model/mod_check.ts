// The check on a whole mod: what the game would trip on and what is probably unintended. Each
// record is looked at once; maps of names and of the research tree's grid stand in for comparing
// records pair by pair.
import { BaseResearchCatalogue, CPU_TAB, type BaseResearch } from './base_catalogue';
import { coveredBoxes } from './box_covers';
import { checkHeader } from './header_checks';
import { ProblemList, type ModProblem } from './mod_problems';
import { checkPackage } from './package_checks';
import { firstResearchByName } from './package_research';
import { PROBLEM_TEXTS } from './problem_texts';
import { researchTree, type ResearchItem, type TreeBox } from './research_tree';
import type { Mod, PackageEntry, ResearchEntry } from './types';

function nameCounts(packages: readonly PackageEntry[]): Map<string, number> {
	const counts = new Map<string, number>();
	for (const { name } of packages) counts.set(name, (counts.get(name) ?? 0) + 1);
	return counts;
}

// Two packages of one name show the same entry twice: that is one box (the first package's), and
// the shared name an error already.
function distinctBoxes(boxes: readonly TreeBox[]): TreeBox[] {
	const shown = new Set<ResearchItem>();
	return boxes.filter((box) => {
		if (box.packageIndex === undefined) return true;
		if (shown.has(box.res)) return false;
		shown.add(box.res);
		return true;
	});
}

/** For each package whose box covers another box of the tree, the base game's or the mod's: that box's name. */
function coveringPackages(mod: Mod, base: readonly BaseResearch[], firstByName: ReadonlyMap<string, ResearchEntry>): (string | undefined)[] {
	const boxes = distinctBoxes(researchTree(mod, base, firstByName));
	const covered = coveredBoxes(boxes, (box) => box.packageIndex !== undefined);
	const names: (string | undefined)[] = [];
	boxes.forEach(({ packageIndex }, index) => {
		const other = covered[index];
		if (packageIndex !== undefined && other) names[packageIndex] = other.res.name;
	});
	return names;
}

function checkOrphans(research: readonly ResearchEntry[], packageNames: ReadonlyMap<string, number>, found: ProblemList): void {
	research.forEach((entry, index) => {
		if (!packageNames.has(entry.name))
			found.add('orphanResearch', { kind: 'research', index }, PROBLEM_TEXTS.orphanResearch(entry.name));
	});
}

/**
 * Every problem of the mod: errors first, then warnings; within each, the header's, then the
 * packages' in package order, then the research entries' that belong to no package, in list order.
 */
export function checkMod(mod: Mod, base: readonly BaseResearch[] = BaseResearchCatalogue): ModProblem[] {
	const names = nameCounts(mod.packages);
	const firstResearch = firstResearchByName(mod.research);
	const context = {
		nameCounts: names,
		baseNames: new Set(base.filter((row) => row.tab === CPU_TAB).map((row) => row.name)),
		firstResearch,
		coveredBoxes: coveringPackages(mod, base, firstResearch)
	};
	const found = new ProblemList();
	checkHeader(mod.meta, found);
	mod.packages.forEach((pckg, index) => checkPackage(pckg, index, context, found));
	checkOrphans(mod.research ?? [], names, found);
	return found.all();
}
