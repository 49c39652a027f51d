import { describe, expect, it } from 'vitest';
import { BaseResearchCatalogue, placeBox, RESEARCH_READ_DEFAULTS, type ResearchEntry, type ResearchItem } from '../../model';
import { boxLabel, boxPicture, boxTooltip, labelClasses, splitLabel } from './research_box';

const row = (name: string): ResearchItem => {
	const found = BaseResearchCatalogue.find((item) => item.name === name);
	if (!found) throw new Error(`no catalogue row ${name}`);
	return found;
};

/** A mod's research entry for "300 pin Nova", as the package editor would store it. */
const nova = (changes: Partial<ResearchEntry> = {}): ResearchEntry => ({
	...RESEARCH_READ_DEFAULTS,
	name: '300 pin Nova',
	cost: 12000,
	resPoints: 300,
	xp: 250,
	year: 1990,
	x: 36.5,
	y: 0,
	...changes
});

interface Case {
	item: ResearchItem;
	img?: string;
	left: number;
	top: number;
	/** The tooltip opens below boxes in grid row 0. */
	below: boolean;
	label: string;
	picture: string | undefined;
}

describe('a research box', () => {
	it.each<[string, Case]>([
		['a DIP row on the top row', { item: row('14 pin DIP'), left: 146.4, top: 24, below: true, label: 'DIP14', picture: '/package/DIP14.png' }],
		['a DIP row past the last DIP picture', { item: row('64 pin DIP'), left: 1095, top: 24, below: true, label: 'DIP64', picture: '/package/DIP56.png' }],
		['a PLCC row on the third row', { item: row('240 pin PLCC'), left: 2798.4, top: 228, below: false, label: 'PLCC240', picture: '/package/PLCC64.png' }],
		['a 136 pin PGA row', { item: row('136 pin PGA'), left: 2390.4, top: 24, below: true, label: 'PGA136', picture: '/package/PGAGold.png' }],
		['the largest early PGA row', { item: row('870 pin PGA'), left: 4716, top: 24, below: true, label: 'PGA870', picture: '/package/PGAModern.png' }],
		['a Clock row on the second row, without picture', { item: row('200kHz max clock speed'), left: 146.4, top: 126, below: false, label: '200kHz', picture: undefined }],
		['a Clock row in MHz', { item: row('1.5MHz max clock speed'), left: 860.4, top: 126, below: false, label: '1.5MHz', picture: undefined }],
		['a Clock row in GHz', { item: row('3GHz max clock speed'), left: 5348.4, top: 126, below: false, label: '3GHz', picture: undefined }],
		['the CPU row, placed by its own y', { item: row('CPU Development'), left: 24, top: 126, below: false, label: 'CPU', picture: '/RD/cpu.png' }],
		['a Core row from 2005 on the fourth row', { item: row('Triple-core'), left: 5736, top: 330, below: false, label: 'Core', picture: '/RD/cpu_quad.png' }],
		['a Core row before 2005', { item: row('Dual-core'), left: 4675.2, top: 330, below: false, label: 'Core', picture: '/RD/cpu_dual.png' }],
		['a mod entry of category Custom with its image key', { item: nova({ category: 'Custom' }), img: 'PGAGold', left: 3645, top: 330, below: false, label: 'Nova300', picture: '/package/PGAGold.png' }],
		['a mod entry of category PLCC', { item: nova({ category: 'PLCC' }), img: 'PGAGold', left: 3645, top: 228, below: false, label: 'Nova300', picture: '/package/PGAGold.png' }],
		['a mod entry on row 1', { item: nova({ y: 1 }), img: 'PGAGold', left: 3645, top: 24, below: true, label: 'Nova300', picture: '/package/PGAGold.png' }],
		['a mod entry between rows 0 and 1, above the top row', { item: nova({ y: 0.5 }), img: 'PGAGold', left: 3645, top: -27, below: false, label: 'Nova300', picture: '/package/PGAGold.png' }],
		['a mod entry with an empty y and no image key', { item: nova({ y: null, category: 'DIP' }), img: '', left: 3645, top: 24, below: true, label: 'Nova300', picture: '/package/LGA.png' }],
		['a mod entry whose name is no package name', { item: nova({ name: 'Cache', category: 'Cache', x: 3, y: 5.5 }), left: 228, top: 483, below: false, label: 'Cache', picture: undefined }],
		['a category named like an object property', { item: nova({ name: 'x', category: 'constructor', x: 1 }), left: 24, top: 330, below: false, label: 'constructor', picture: undefined }]
	])('%s: place, label and picture', (_, { item, img, left, top, below, label, picture }) => {
		const place = placeBox(item);
		expect(place?.left).toBeCloseTo(left, 9);
		expect(place?.top).toBeCloseTo(top, 9);
		expect(place?.gridRow === 0).toBe(below);
		expect(boxLabel(item)).toBe(label);
		expect(boxPicture(item, img)).toBe(picture);
	});

	it.each<[string, ResearchItem, string]>([
		['a catalogue row', row('14 pin DIP'), '14 pin DIP\nCost: $5000\nResearch needed: 20\nX 2.2, Y 0\nMin. 0 xp, Y1964'],
		['the stored y, not the row used', row('CPU Development'), 'CPU Development\nCost: $5000\nResearch needed: 100\nX 1, Y 2\nMin. 0 xp, Y1968'],
		[
			'empty and unreadable numbers',
			nova({ cost: null, resPoints: Number.NaN, x: 0.1 + 0.2, y: null, xp: 1e21, year: null }),
			'300 pin Nova\nCost: $null\nResearch needed: NaN\nX 0.30000000000000004, Y null\nMin. 1e+21 xp, Ynull'
		]
	])('tooltip of %s', (_, item, tooltip) => {
		expect(boxTooltip(item)).toBe(tooltip);
	});
});

describe('a box label', () => {
	it.each([
		['DIP14', 'res-name'],
		['Nova300', 'res-name'],
		['PLCC1234', 'res-name res-name-long'],
		['ABCDEFGHIJ9', 'res-name res-name-long'],
		['ABCDEFGHIJ99', 'res-name res-name-long res-name-longer'],
		['ABCDEFGHIJ9999', 'res-name res-name-long res-name-longer']
	])('%s under a picture is set with %s', (label, classes) => {
		expect(labelClasses(label)).toBe(classes);
	});

	it.each([
		['200kHz', '200', 'kHz'],
		['1.5MHz', '1.5', 'MHz'],
		['4MHz', '4', 'MHz'],
		['Custom', 'Cus', 'tom'],
		['CPU', '', 'CPU'],
		['AB', 'A', 'B'],
		['A', '', 'A'],
		['', '', '']
	])('%s without a picture shows %j over %j', (label, head, tail) => {
		expect(splitLabel(label)).toStrictEqual({ head, tail });
	});
});
