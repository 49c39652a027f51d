// Which research the CPU tab of the research tree shows, and where: the base game's rows of that
// tab, then the mod's own research, each as a box on the grid.
import { BaseResearchCatalogue, CPU_TAB, type BaseResearch } from './base_catalogue';
import { firstResearchByName } from './package_research';
import { placeBox, type BoxPlace } from './research_grid';
import type { Mod, PackageEntry, ResearchEntry } from './types';

/** What a box of the tree shows of an item: a mod's research entry and a base-game row both fit. */
export type ResearchItem = Readonly<
	Pick<ResearchEntry, 'name' | 'category' | 'cost' | 'resPoints' | 'xp' | 'year' | 'x' | 'y'>
>;

export interface TreeBox {
	res: ResearchItem;
	/** The picture key of the mod's package; absent for the base game's boxes. */
	img?: string;
	/** Position of the mod's package in its `packages` list; absent for the base game's boxes. */
	packageIndex?: number;
	place: BoxPlace;
}

/** The tree shows packages whose res is 0, empty or not a number; 0.5 and the like stay out. */
export function isInResearchTree(pckg: Pick<PackageEntry, 'res'>): boolean {
	return pckg.res === null || pckg.res === 0 || Number.isNaN(pckg.res);
}

/**
 * The boxes of the CPU tree in painting order: the base game's, then the mod's own research, in
 * package order. Two packages of one name show the same entry twice. A package without a research
 * entry of its name, and an item without a finite place, are left out; both can only come from a
 * hand-made file, and the rest of the tree still shows. `firstByName` is the mod's first research
 * entry of each name, for a caller that has it already.
 */
export function researchTree(
	mod: Mod | undefined,
	base: readonly BaseResearch[] = BaseResearchCatalogue,
	firstByName: ReadonlyMap<string, ResearchEntry> = firstResearchByName(mod?.research)
): TreeBox[] {
	const boxes: TreeBox[] = [];
	for (const res of base) {
		const place = res.tab === CPU_TAB ? placeBox(res) : undefined;
		if (place) boxes.push({ res, place });
	}
	mod?.packages.forEach((pckg, packageIndex) => {
		const res = isInResearchTree(pckg) ? firstByName.get(pckg.name) : undefined;
		const place = res && placeBox(res);
		if (place) boxes.push({ res, img: pckg.img, packageIndex, place });
	});
	return boxes;
}
