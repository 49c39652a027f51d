// What a research box shows and where it stands: its place on the preview's grid, its short
// label, its picture and the tooltip with its figures, all worked out from one research item.
import {
	choosePackageImage,
	numberFieldToText as text,
	packageImagePath,
	parsePackageName,
	type ResearchEntry
} from '../../model';

/** What a research box draws from an item: a mod's research entry and a base-game row both fit. */
export type ResearchItem = Readonly<
	Pick<ResearchEntry, 'name' | 'category' | 'cost' | 'resPoints' | 'xp' | 'year' | 'x' | 'y'>
>;

/** A box's smallest content width and height, in CSS pixels. */
export const RD_BOX_SIZE = 84;
/** The width of a box's border, in CSS pixels. */
export const RD_BOX_BORDER = 2;
/** A box's width and height with its border, where its content does not make it larger. */
export const RD_BOX_OUTER_SIZE = RD_BOX_SIZE + 2 * RD_BOX_BORDER;
/** Distance of grid column 0 and grid row 0 from the drawing area's padding edge, in CSS pixels. */
const RD_BOX_OFFSET = 24;
/** Distance between neighbouring grid columns and rows: a box and its gap, in CSS pixels. */
export const RD_GRID_UNIT = RD_BOX_SIZE + 18;

/** The row, counted from 1, of an item whose own `y` does not place it; other categories get 4. */
const DEFAULT_ROWS: ReadonlyMap<string, number> = new Map([
	['CPU', 1],
	['DIP', 1],
	['Clock', 2],
	['PLCC', 3],
	['PGA', 1],
	['Core', 4]
]);
const OTHER_DEFAULT_ROW = 4;

export interface BoxPlace {
	/** From the drawing area's padding edge, in CSS pixels, unrounded. */
	left: number;
	top: number;
	/** The grid row used, counted from 0; fractions and negative rows are possible. */
	gridRow: number;
}

/** Where an item's box goes, or nothing when its `x` or `y` is no finite number (only a loaded file has such items). */
export function placeBox(item: ResearchItem): BoxPlace | undefined {
	// An empty field counts as 0.
	const x = item.x ?? 0;
	const y = item.y ?? 0;
	if (!Number.isFinite(x) || !Number.isFinite(y)) return undefined;
	const gridColumn = x - 1;
	const gridRow = y > 0 ? y - 1 : (DEFAULT_ROWS.get(item.category) ?? OTHER_DEFAULT_ROW) - 1;
	return {
		left: RD_BOX_OFFSET + RD_GRID_UNIT * gridColumn,
		top: RD_BOX_OFFSET + RD_GRID_UNIT * gridRow,
		gridRow
	};
}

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
