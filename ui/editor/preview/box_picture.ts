import { choosePackageImage, packageImagePath, parsePackageName } from '../../model';
import type { ResearchItem } from './research_item';

/** From this year on, core research shows the four-core chip. */
const QUAD_CORE_YEAR = 2005;

/** The picture a box shows: the given image key, else one chosen from the item; nothing for the rest. */
export function boxPicture(item: ResearchItem, img?: string): string | undefined {
	if (img) return packageImagePath(img);
	const parts = parsePackageName(item.name);
	if (parts) return packageImagePath(choosePackageImage(parts));
	if (item.category === 'CPU') return '/RD/cpu.png';
	if (item.category === 'Core') return (item.year ?? 0) >= QUAD_CORE_YEAR ? '/RD/cpu_quad.png' : '/RD/cpu_dual.png';
	return undefined;
}
