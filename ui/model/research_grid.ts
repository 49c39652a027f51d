// The grid of the research tree: where an item's box stands, from its x and y or, without a y,
// from its category's default row, and when two boxes cover each other.
import type { ResearchEntry } from './types';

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

/** What places a box: a mod's research entry and a base-game row both fit. */
export type GridItem = Readonly<Pick<ResearchEntry, 'category' | 'x' | 'y'>>;

export interface BoxPlace {
	/** From the drawing area's padding edge, in CSS pixels, unrounded. */
	left: number;
	top: number;
	/** The grid row used, counted from 0; fractions and negative rows are possible. */
	gridRow: number;
}

/** Where an item's box goes, or nothing when its `x` or `y` is no finite number (only a loaded file has such items). */
export function placeBox(item: GridItem): BoxPlace | undefined {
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

/** Two boxes of the smallest size cover each other where they share more than an edge. */
export function boxesCover(one: BoxPlace, other: BoxPlace): boolean {
	return Math.abs(one.left - other.left) < RD_BOX_OUTER_SIZE && Math.abs(one.top - other.top) < RD_BOX_OUTER_SIZE;
}
