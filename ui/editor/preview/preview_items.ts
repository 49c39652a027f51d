import { BaseResearchCatalogue, firstResearchByName, type Mod, type PackageEntry } from '../../model';
import { placeBox, type BoxPlace, type ResearchItem } from './research_box';

/** One box of the preview: what ResearchBox is given, its place worked out once. */
export interface PreviewItem {
	res: ResearchItem;
	img?: string;
	isMod: boolean;
	place: BoxPlace;
}

/** An item before its place is known. */
type UnplacedItem = Omit<PreviewItem, 'place'>;

const TREE_TAB = 'CPU';

/** The tree shows packages whose res is 0, empty or not a number; 0.5 and the like stay out. */
function isDrawn(pckg: PackageEntry): boolean {
	return pckg.res === null || pckg.res === 0 || Number.isNaN(pckg.res);
}

/** The mod's own research, in package order; a package without an entry of its name has nothing to show. */
function modItems(mod: Mod): UnplacedItem[] {
	const firstByName = firstResearchByName(mod.research);
	return mod.packages.filter(isDrawn).flatMap((pckg): UnplacedItem[] => {
		const res = firstByName.get(pckg.name);
		return res ? [{ res, img: pckg.img, isMod: true }] : [];
	});
}

/**
 * The boxes of the CPU tree in painting order: the base game's, then the mod's own research.
 * A package without a research entry of its name, and an item without a finite place, are left
 * out; both can only come from a hand-made file, and the rest of the tree still shows.
 */
export function previewItems(mod: Mod | undefined): PreviewItem[] {
	const base = BaseResearchCatalogue.filter((row) => row.tab === TREE_TAB).map(
		(row): UnplacedItem => ({ res: row, isMod: false })
	);
	const own = mod ? modItems(mod) : [];
	return [...base, ...own].flatMap((item) => {
		const place = placeBox(item.res);
		return place ? [{ ...item, place }] : [];
	});
}
