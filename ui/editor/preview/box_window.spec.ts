import { describe, expect, it } from 'vitest';
import { RD_BOX_OUTER_SIZE, RD_GRID_UNIT } from '../../model';
import { farCorner, itemsNear, type Viewport } from './box_window';

const at = (name: string, left: number, top: number) => ({ name, place: { left, top, gridRow: 0 } });
const names = (items: readonly { name: string }[]) => items.map((item) => item.name);

describe('the boxes drawn near a viewport of 1000 by 500 at (5000, 1000)', () => {
	const view: Viewport = { left: 5000, top: 1000, width: 1000, height: 500 };
	it.each<[string, number, number, boolean]>([
		['inside the viewport', 5500, 1200, true],
		['a screen to the left', 4000, 1200, true],
		['its right edge reaching the widened area', 4000 - RD_GRID_UNIT + 1, 1200, true],
		['further left', 4000 - RD_GRID_UNIT - 1, 1200, false],
		['just short of a screen to the right', 6999, 1200, true],
		['a screen to the right', 7000, 1200, false],
		['a screen above', 5500, 500, true],
		['further up', 5500, 500 - RD_GRID_UNIT - 1, false],
		['just short of a screen below', 5500, 1999, true],
		['a screen below', 5500, 2000, false]
	])('a box %s', (_, left, top, drawn) => {
		expect(itemsNear([at('box', left, top)], view)).toHaveLength(drawn ? 1 : 0);
	});

	it('keeps the painting order of the items', () => {
		const items = [at('b', 5900, 1100), at('far', 20000, 1100), at('a', 5100, 1100), at('c', 5500, 1100)];
		expect(names(itemsNear(items, view))).toStrictEqual(['b', 'a', 'c']);
	});
});

it('draws every box while the area has no size, as nothing is laid out', () => {
	const items = [at('a', 0, 0), at('b', 90000, 90000)];
	expect(itemsNear(items, { left: 0, top: 0, width: 0, height: 0 })).toBe(items);
});

describe('the spacer', () => {
	it('stands a box size at the greatest left and the greatest top, which may be of different boxes', () => {
		expect(farCorner([at('a', 24, 900), at('b', 3000, 24), at('c', -500, -80)])).toStrictEqual({
			left: 3000,
			top: 900,
			size: RD_BOX_OUTER_SIZE
		});
	});

	it('is not needed without boxes', () => {
		expect(farCorner([])).toBeUndefined();
	});
});
