import { describe, expect, it } from 'vitest';
import { BaseResearchCatalogue, choosePackageImage, PACKAGE_IMAGES, parsePackageName } from './index';

const count = (tab: string, category?: string) =>
	BaseResearchCatalogue.filter((row) => row.tab === tab && (category === undefined || row.category === category)).length;

describe('BaseResearchCatalogue', () => {
	it.each([
		['CPU', undefined, 86],
		['CPU', 'CPU', 1],
		['CPU', 'DIP', 8],
		['CPU', 'Clock', 35],
		['CPU', 'PLCC', 14],
		['CPU', 'PGA', 23],
		['CPU', 'Core', 5],
		['Tech', undefined, 15],
		['Tech', 'Tech', 14],
		['Tech', 'Core Tech', 1]
	])('holds rows of tab %s and category %s: %i', (tab, category, rows) => {
		expect(count(tab, category)).toBe(rows);
	});

	it('holds 101 rows under unique names, starting and ending as the game does', () => {
		const names = BaseResearchCatalogue.map((row) => row.name);
		expect(new Set(names).size).toBe(101);
		expect(BaseResearchCatalogue[0]).toStrictEqual({
			name: 'CPU Development', tab: 'CPU', category: 'CPU', cost: 5000, resPoints: 100, xp: 0, year: 1968, x: 1, y: 2
		});
		expect(BaseResearchCatalogue[100]).toStrictEqual({
			name: 'Multi-core enhancement', tab: 'Tech', category: 'Core Tech', cost: 885000, resPoints: 900, xp: 1800, year: 2008, x: 21.5, y: 2
		});
	});

	it('keeps every figure of the game, down to the column totals', () => {
		const total = (column: 'cost' | 'resPoints' | 'xp' | 'year' | 'x' | 'y') =>
			BaseResearchCatalogue.reduce((sum, row) => sum + Math.round(row[column] * 10), 0) / 10;
		expect([total('cost'), total('resPoints'), total('xp'), total('year'), total('x'), total('y')]).toStrictEqual([
			19026500, 47925, 73768, 200759, 2588.8, 4
		]);
	});

	it('puts every row but two in the default row and gives x at most one decimal', () => {
		const raised = BaseResearchCatalogue.filter((row) => row.y !== 0).map((row) => row.name);
		expect(raised).toStrictEqual(['CPU Development', 'Multi-core enhancement']);
		expect(BaseResearchCatalogue.every((row) => Number.isInteger(row.x * 10))).toBe(true);
	});

	it('names packages so that they parse to their own category and a picture that exists', () => {
		const keys = PACKAGE_IMAGES.map((image) => image.key as string);
		for (const row of BaseResearchCatalogue.filter((r) => ['DIP', 'PLCC', 'PGA'].includes(r.category))) {
			const parts = parsePackageName(row.name);
			expect(parts?.packageType, row.name).toBe(row.category);
			expect(keys, row.name).toContain(choosePackageImage(parts!));
		}
	});

	it('names clock speeds with their unit and process rows with the micro sign', () => {
		const clocks = BaseResearchCatalogue.filter((row) => row.category === 'Clock');
		expect(clocks.every((row) => /^\d+(\.\d+)?[kMG]Hz max clock speed$/.test(row.name))).toBe(true);
		const micro = BaseResearchCatalogue.filter((row) => row.name.includes(' µm '));
		expect(micro.map((row) => row.name.codePointAt(row.name.indexOf('µ')))).toStrictEqual(
			Array(5).fill(0x00b5)
		);
	});

	it('cannot be changed', () => {
		expect(Object.isFrozen(BaseResearchCatalogue)).toBe(true);
		expect(BaseResearchCatalogue.every((row) => Object.isFrozen(row))).toBe(true);
	});
});
