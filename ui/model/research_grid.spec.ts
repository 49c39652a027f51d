import { describe, expect, it } from 'vitest';
import { RESEARCH_READ_DEFAULTS } from './defaults';
import { boxesCover, placeBox, RD_BOX_OUTER_SIZE, RD_GRID_UNIT, type GridItem } from './research_grid';

const item = (changes: Partial<GridItem> = {}): GridItem => ({ ...RESEARCH_READ_DEFAULTS, x: 36.5, y: 0, ...changes });

describe('a research box', () => {
	it.each([
		['x', { x: Number.NaN }],
		['y', { y: Number.NaN }],
		['x', { x: Number.POSITIVE_INFINITY }],
		['y', { y: Number.NEGATIVE_INFINITY }]
	])('has no place when %s is no finite number', (_, changes) => {
		expect(placeBox(item(changes))).toBeUndefined();
	});
});

describe('two boxes', () => {
	/** A box's side in grid units: a box covers the next one only when nearer than this. */
	const side = RD_BOX_OUTER_SIZE / RD_GRID_UNIT;

	it.each<[string, Partial<GridItem>, Partial<GridItem>, boolean]>([
		['at one place', { x: 3 }, { x: 3 }, true],
		['a fraction of a column apart', { x: 3 }, { x: 3.5 }, true],
		['a fraction of a row apart', { y: 2 }, { y: 2.5 }, true],
		['nearly a box apart on both axes', { x: 3, y: 2 }, { x: 3 + side * 0.99, y: 2 + side * 0.99 }, true],
		['in neighbouring columns', { x: 3 }, { x: 4 }, false],
		['edge to edge', { x: 3 }, { x: 3 + side }, false],
		['in one column and neighbouring rows', { x: 3, y: 2 }, { x: 3, y: 3 }, false],
		['one on its default row, the other given that row', { category: 'PLCC' }, { category: 'DIP', y: 3 }, true],
		['of categories with different default rows', { category: 'PLCC' }, { category: 'DIP' }, false]
	])('%s cover each other: %s', (_, one, other, covers) => {
		const [a, b] = [placeBox(item(one)), placeBox(item(other))];
		if (!a || !b) throw new Error('both boxes have a place');
		expect(boxesCover(a, b)).toBe(covers);
		expect(boxesCover(b, a)).toBe(covers);
	});
});
