import { researchTree, type Mod, type TreeBox } from '../../model';

/** One box of the preview: what ResearchBox is given, its place worked out once. */
export interface PreviewItem extends TreeBox {
	isMod: boolean;
}

/** The boxes of the CPU tree in painting order, the mod's own marked as such. */
export function previewItems(mod: Mod | undefined): PreviewItem[] {
	return researchTree(mod).map((box) => ({ ...box, isMod: box.packageIndex !== undefined }));
}
