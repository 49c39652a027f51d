// Which research the CPU tab of the research tree shows, and where: the base game's rows of that
// tab, then the mod's own research, each as a box on the grid.
import { BaseResearchCatalogue, type BaseResearch } from './base_catalogue';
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

const TREE_TAB = 'CPU';

/** The tree shows packages whose res is 0, empty or not a number; 0.5 and the like stay out. */
export function isInResearchTree(pckg: Pick<PackageEntry, 'res'>): boolean {
	return pckg.res === null || pckg.res === 0 || Number.isNaN(pckg.res);
}

/** The mod's own research, in package order; a package without an entry of its name has nothing to show. */
function modItems(mod: Mod): Omit<TreeBox, 'place'>[] {
	const firstByName = firstResearchByName(mod.research);
	return mod.packages.flatMap((pckg, packageIndex) => {
		const res = isInResearchTree(pckg) ? firstByName.get(pckg.name) : undefined;
		return res ? [{ res, img: pckg.img, packageIndex }] : [];
	});
}

/**
 * The boxes of the CPU tree in painting order: the base game's, then the mod's own research.
 * Two packages of one name show the same entry twice. A package without a research entry of its
 * name, and an item without a finite place, are left out; both can only come from a hand-made
 * file, and the rest of the tree still shows.
 */
export function researchTree(mod: Mod | undefined, base: readonly BaseResearch[] = BaseResearchCatalogue): TreeBox[] {
	const baseItems = base.filter((row) => row.tab === TREE_TAB).map((res): Omit<TreeBox, 'place'> => ({ res }));
	const own = mod ? modItems(mod) : [];
	return [...baseItems, ...own].flatMap((item) => {
		const place = placeBox(item.res);
		return place ? [{ ...item, place }] : [];
	});
}
