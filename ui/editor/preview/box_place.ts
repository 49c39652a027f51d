import type { ResearchItem } from './research_item';

/** A box's smallest content width and height, in CSS pixels. */
export const RD_BOX_SIZE = 84;
/** Distance of grid column 0 and grid row 0 from the drawing area's padding edge, in CSS pixels. */
export const RD_BOX_OFFSET = 24;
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
