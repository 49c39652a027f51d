// What a research box shows: its short label, its picture and the tooltip with its figures, all
// worked out from one research item. Its place on the grid is the model's (`placeBox`).
import {
	choosePackageImage,
	numberFieldToText as text,
	packageImagePath,
	parsePackageName,
	type ResearchItem
} from '../../model';

const CLOCK_SUFFIX = ' max clock ';
const LONG_LABEL = 8;
const LONGER_LABEL = 12;

/** A box's short text: "DIP14" for a package, "1.5MHz" for a clock speed, else the category. */
export function boxLabel(item: ResearchItem): string {
	const parts = parsePackageName(item.name);
	if (parts) return `${parts.packageName}${parts.numPins}`;
	if (item.category === 'Clock') return item.name.split(CLOCK_SUFFIX)[0];
	return item.category;
}

/** The label's style classes: longer labels are set smaller so that they fit under a picture. */
export function labelClasses(label: string): string {
	if (label.length >= LONGER_LABEL) return 'res-name res-name-long res-name-longer';
	if (label.length >= LONG_LABEL) return 'res-name res-name-long';
	return 'res-name';
}

/** A label shown without a picture, in two lines: the figure over its three-letter unit ("200" over "kHz"). */
export function splitLabel(label: string): { head: string; tail: string } {
	const cut = label.length - 3;
	// A label shorter than three characters still splits: "AB" gives "A" over "B", "A" gives "" over "A".
	return { head: label.slice(0, cut), tail: label.slice(cut) };
}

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

/** The five lines shown over a box; `y` as stored, not the row it was drawn in. */
export function boxTooltip(item: ResearchItem): string {
	return [
		item.name,
		`Cost: $${text(item.cost)}`,
		`Research needed: ${text(item.resPoints)}`,
		`X ${text(item.x)}, Y ${text(item.y)}`,
		`Min. ${text(item.xp)} xp, Y${text(item.year)}`
	].join('\n');
}
