import { describe, expect, it } from 'vitest';
import { visibleRange } from './row_window';

// A table whose first row starts 100 px down the page, rows of 50 px, a viewport of 500 px (ten
// rows) and two rows drawn beyond each edge.
const TABLE_TOP = 100;
const ROW = 50;
const VIEWPORT = 500;
const OVERSCAN = 2;

describe('visibleRange', () => {
	it.each([
		['at the top, the table below the viewport top', 0, 1000, { start: 0, end: 10 }],
		['scrolled to the first row', 100, 1000, { start: 0, end: 12 }],
		['in the middle, on row boundaries', 100 + 400 * ROW, 1000, { start: 398, end: 412 }],
		['in the middle, rows cut at both edges', 100 + 400 * ROW + 20, 1000, { start: 398, end: 413 }],
		['at the bottom', 100 + 990 * ROW, 1000, { start: 988, end: 1000 }],
		['past the last row', 100 + 2000 * ROW, 1000, { start: 999, end: 1000 }],
		['the table far below the viewport', -5000, 1000, { start: 0, end: 1 }],
		['fewer rows than a screen', 0, 3, { start: 0, end: 3 }],
		['a single row', 300, 1, { start: 0, end: 1 }],
		['no rows', 300, 0, { start: 0, end: 0 }]
	])('%s', (_case, scrollTop, count, expected) => {
		expect(visibleRange(scrollTop, VIEWPORT, TABLE_TOP, ROW, count, OVERSCAN)).toEqual(expected);
	});

	it('covers the viewport at every scroll position', () => {
		const count = 300;
		for (let scrollTop = 0; scrollTop <= TABLE_TOP + count * ROW; scrollTop += 7) {
			const { start, end } = visibleRange(scrollTop, VIEWPORT, TABLE_TOP, ROW, count, 0);
			const firstSeen = Math.max(0, Math.floor((scrollTop - TABLE_TOP) / ROW));
			const lastSeen = Math.min(count - 1, Math.floor((scrollTop + VIEWPORT - 1 - TABLE_TOP) / ROW));
			expect(start).toBeLessThanOrEqual(Math.min(firstSeen, lastSeen));
			expect(end).toBeGreaterThan(lastSeen);
		}
	});
});
