// Which boxes of the research tree cover another, found through a map of grid cells: a box is
// smaller than a cell, so the boxes it can cover lie in its own cell or the eight around it.
import { boxesCover, RD_GRID_UNIT, type BoxPlace } from './research_grid';

type Cells<T> = Map<number, Map<number, T[]>>;

const cellOf = (pixels: number): number => Math.floor(pixels / RD_GRID_UNIT);

function cellMap<T extends { place: BoxPlace }>(boxes: readonly T[]): Cells<T> {
	const cells: Cells<T> = new Map();
	for (const box of boxes) {
		const column = cellOf(box.place.left);
		const rows = cells.get(column) ?? cells.set(column, new Map()).get(column)!;
		const row = cellOf(box.place.top);
		(rows.get(row) ?? rows.set(row, []).get(row)!).push(box);
	}
	return cells;
}

// The box's own cell first: boxes stacked on one place then find each other at once, and only a
// box that covers none of its own cell's looks through the cells around it.
const NEAR = [0, -1, 1];

function firstCover<T extends { place: BoxPlace }>(box: T, cells: Cells<T>): T | undefined {
	const column = cellOf(box.place.left);
	const row = cellOf(box.place.top);
	for (const dx of NEAR) {
		const rows = cells.get(column + dx);
		if (!rows) continue;
		for (const dy of NEAR) {
			const other = rows.get(row + dy)?.find((near) => near !== box && boxesCover(box.place, near.place));
			if (other) return other;
		}
	}
	return undefined;
}

/** For each box that `asked` selects, one other box it covers, where there is one; by the boxes' positions. */
export function coveredBoxes<T extends { place: BoxPlace }>(boxes: readonly T[], asked: (box: T) => boolean): (T | undefined)[] {
	const cells = cellMap(boxes);
	return boxes.map((box) => (asked(box) ? firstCover(box, cells) : undefined));
}
