// Which rows of a long table are drawn: those meeting the viewport and a few on either side.
// Every row has the same height, so the rows left out are stood in for by space of known height.

/** Rows `start` up to, but not including, `end`. */
export interface RowRange {
	start: number;
	end: number;
}

/**
 * The rows that meet the viewport, widened by `overscan` rows on each side, so that a short scroll
 * shows rows already drawn. Positions are page pixels: `scrollTop` is the viewport's top and
 * `tableTop` the top of the first row. While there are rows at least one is drawn, as the table's
 * column widths and the row height are taken from drawn rows.
 */
export function visibleRange(
	scrollTop: number,
	viewportHeight: number,
	tableTop: number,
	rowHeight: number,
	count: number,
	overscan: number
): RowRange {
	if (count === 0) return { start: 0, end: 0 };
	const top = scrollTop - tableTop;
	const start = clamp(Math.floor(top / rowHeight) - overscan, 0, count - 1);
	const end = clamp(Math.ceil((top + viewportHeight) / rowHeight) + overscan, start + 1, count);
	return { start, end };
}

function clamp(value: number, low: number, high: number): number {
	return Math.min(Math.max(value, low), high);
}
