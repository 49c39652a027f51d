import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { packageOf } from '../../model/testing/records';
import { filterRows, filterSummary } from './table_filter';

// In table order, as a sort may have left them.
const ROWS = ['172 pin PLCC', '20 pin DIP', '24 pin dip', '300 pin Nova', '68 pin PLCC'].map((name) => packageOf(name));

const shownBy = (filter: string, shownAnyway: string[] = []) => {
	const { rows, places } = filterRows(ROWS, filter, shownAnyway);
	return { names: rows.map((row) => row.name), places };
};

describe('filterRows', () => {
	it.each([
		['part of a name', 'PLCC', ['172 pin PLCC', '68 pin PLCC'], [0, 4]],
		['any letter case', 'Dip', ['20 pin DIP', '24 pin dip'], [1, 2]],
		['spaces at either end left out', '  pin p ', ['172 pin PLCC', '68 pin PLCC'], [0, 4]],
		['spaces inside kept', '0 pin', ['20 pin DIP', '300 pin Nova'], [1, 3]],
		['no match', 'PGA', [], []],
		['the signs of a pattern taken as written', 'p.', [], []],
		['a bracket taken as written', 'pin (', [], []]
	])('shows the rows whose name contains it, in table order, with their places: %s', (_case, filter, names, places) => {
		expect(shownBy(filter)).toEqual({ names, places });
	});

	// Names and filters of letters in both cases, digits, spaces and the signs a pattern gives a meaning.
	const text = fc.string({ unit: fc.constantFrom(...'aAbB 07.*+?^$()[]{}|/\\-'), maxLength: 8 });
	it('finds a name exactly when its lower-case copy holds the lower-case filter', () => {
		fc.assert(
			fc.property(fc.array(text, { maxLength: 6 }), text, (names, filter) => {
				const rows = names.map((name) => packageOf(name));
				const needle = filter.trim().toLowerCase();
				const expected = needle === '' ? rows : rows.filter((row) => row.name.toLowerCase().includes(needle));
				expect(filterRows(rows, filter, []).rows).toEqual(expected);
			})
		);
	});

	it.each(['', '   '])('shows every row, the very list, for the filter %j', (filter) => {
		expect(filterRows(ROWS, filter, ['20 pin DIP'])).toEqual({ rows: ROWS, places: undefined });
	});

	it('also shows the packages named to show anyway, in their places', () => {
		expect(shownBy('Nova', ['20 pin DIP', 'gone'])).toEqual({ names: ['20 pin DIP', '300 pin Nova'], places: [1, 3] });
	});
});

describe('filterSummary', () => {
	it.each([
		[340, 340, '', '340 packages'],
		[1, 1, ' ', '1 package'],
		[12, 340, 'PLCC', '12 of 340 packages'],
		[1, 10000, 'Nova', '1 of 10 000 packages'],
		[0, 340, ' pga ', 'No package name contains “pga”']
	])('%i shown of %i for %j: %s', (shown, total, filter, line) => {
		expect(filterSummary(shown, total, filter)).toBe(line);
	});
});
