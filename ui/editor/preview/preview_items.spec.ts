import { describe, expect, it } from 'vitest';
import {
	BaseResearchCatalogue,
	NEW_PACKAGE_DEFAULTS,
	RESEARCH_READ_DEFAULTS,
	type Mod,
	type NumberField,
	type ResearchEntry
} from '../../model';
import { previewItems } from './preview_items';

const BASE_BOXES = 86;

const pckg = (name: string, res: NumberField, img = 'DIP14') => ({ ...NEW_PACKAGE_DEFAULTS, name, res, img });
const research = (name: string, changes: Partial<ResearchEntry> = {}): ResearchEntry => ({
	...RESEARCH_READ_DEFAULTS,
	name,
	x: 40,
	...changes
});
const mod = (packages: Mod['packages'], entries?: ResearchEntry[]): Mod => ({
	meta: { author: 'A', name: 'M', version: '1', gameVersion: '0.2.12', toolVersion: '1.0.0' },
	packages,
	research: entries
});

/** The names of the mod's own boxes, in painting order. */
const ownNames = (target: Mod | undefined) =>
	previewItems(target)
		.filter((item) => item.isMod)
		.map((item) => item.res.name);

describe('the preview draws', () => {
	it('the 86 base boxes of the CPU tab first, in catalogue order, as the game\'s own', () => {
		const items = previewItems(undefined);
		expect(items.map((item) => item.res)).toStrictEqual(BaseResearchCatalogue.filter((row) => row.tab === 'CPU'));
		expect(items).toHaveLength(BASE_BOXES);
		expect(items.every((item) => !item.isMod && item.img === undefined)).toBe(true);
		expect(items.map((item) => item.res.name)).not.toContain('Multi-core enhancement');
	});

	it.each([
		['a mod without packages', mod([], [research('2 pin A')])],
		['a mod whose packages need no research', mod([pckg('2 pin A', 1), pckg('2 pin B', 0.5), pckg('2 pin C', 2)], [research('2 pin A'), research('2 pin B'), research('2 pin C')])],
		['a mod without a research section', mod([pckg('2 pin A', 0)])]
	])('only the base boxes for %s', (_, target) => {
		expect(previewItems(target)).toHaveLength(BASE_BOXES);
	});

	it('one box per package with res 0, empty or not a number, in package order, with its image key and first research entry', () => {
		const first = research('2 pin Twin', { x: 5 });
		const target = mod(
			[pckg('2 pin A', 0, 'PGAGold'), pckg('2 pin Skip', 1), pckg('2 pin Twin', null, 'LGA'), pckg('2 pin B', Number.NaN), pckg('2 pin Twin', 0, 'PGA')],
			[research('2 pin B'), first, research('2 pin A'), research('2 pin Twin', { x: 9 }), research('2 pin Skip')]
		);
		const own = previewItems(target).slice(BASE_BOXES);
		expect(own.map((item) => [item.res.name, item.img, item.isMod])).toStrictEqual([
			['2 pin A', 'PGAGold', true],
			['2 pin Twin', 'LGA', true],
			['2 pin B', 'DIP14', true],
			['2 pin Twin', 'PGA', true]
		]);
		expect(own[1].res).toBe(first);
		expect(own[3].res).toBe(first);
	});

	it.each([
		['a package without a research entry of its name', mod([pckg('2 pin A', 0), pckg('2 pin B', 0)], [research('2 pin a'), research('2 pin B')])],
		['an entry whose x is not a number', mod([pckg('2 pin A', 0), pckg('2 pin B', 0)], [research('2 pin A', { x: Number.NaN }), research('2 pin B')])],
		['an entry whose y is not a number', mod([pckg('2 pin A', 0), pckg('2 pin B', 0)], [research('2 pin A', { y: Number.NaN }), research('2 pin B')])]
	])('every other box when the mod has %s', (_, target) => {
		const items = previewItems(target);
		expect(items).toHaveLength(BASE_BOXES + target.packages.length - 1);
		expect(ownNames(target)).not.toContain('2 pin A');
	});
});
