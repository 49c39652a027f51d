import { describe, expect, it } from 'vitest';
import { costCell, positionCell, statCell, timeCell, unitCell } from './table_cells';

describe('package table cells', () => {
	it.each([
		['cost rounded, halves up, grouped', costCell(1234567.5), '$1 234 568'],
		['cost below a half', costCell(999.49), '$999'],
		['negative cost half', costCell(-2.5), '$-2'],
		['empty cost counts as 0', costCell(null), '$0'],
		['cost too big to group', costCell(1e21), '$1e+21'],
		['time as written', timeCell(5), '5D'],
		['fractional time', timeCell(2.5), '2.5D'],
		['empty time', timeCell(null), ''],
		['unit to two decimals', unitCell(12.3456), '$12.35'],
		['unit half cent rounds up', unitCell(0.125), '$0.13'],
		['unit not grouped', unitCell(12345.678), '$12345.68'],
		['whole unit', unitCell(10), '$10'],
		['empty unit counts as 0', unitCell(null), '$0'],
		['stat grouped, decimals too', statCell(1234.5678), '1 234.5 678'],
		['stat of a double sum', statCell(0.1 + 0.2), '0.30 000 000 000 000 004'],
		['stat not rounded', statCell(1.5), '1.5'],
		['empty stat', statCell(null), ''],
		['first position', positionCell(0), '#1'],
		['later position', positionCell(11), '#12']
	])('%s', (_case, shown, expected) => {
		expect(shown).toBe(expected);
	});
});
