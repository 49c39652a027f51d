import { describe, expect, it } from 'vitest';
import { NEW_PACKAGE_DEFAULTS, type PackageEntry } from '../../model';
import { sortRows, type SortField } from './table_sort';

const row = (name: string, fields: Partial<PackageEntry> = {}): PackageEntry => ({
	...NEW_PACKAGE_DEFAULTS,
	name,
	...fields
});

const names = (rows: PackageEntry[]) => rows.map((entry) => entry.name);

describe('sortRows', () => {
	it('orders names by character code, upper case before lower case', () => {
		const rows = [row('a'), row('Z'), row('b'), row('A')];
		expect(names(sortRows(rows, 'name', false))).toEqual(['A', 'Z', 'a', 'b']);
		expect(names(sortRows(rows, 'name', true))).toEqual(['b', 'a', 'Z', 'A']);
	});

	it('orders numbers numerically, an empty field as 0', () => {
		const rows = [row('ten', { cost: 10 }), row('empty', { cost: null }), row('nine', { cost: 9 }), row('less', { cost: -1 })];
		expect(names(sortRows(rows, 'cost', false))).toEqual(['less', 'empty', 'nine', 'ten']);
	});

	// Equal values keep the order the table had before, in both directions.
	it.each<[SortField, boolean, string[]]>([
		['time', false, ['p', 'q', 'r', 's']],
		['time', true, ['r', 's', 'p', 'q']],
		['perf', false, ['p', 'q', 'r', 's']],
		['perf', true, ['p', 'q', 'r', 's']]
	])('keeps the current order of equal %s values (descending %s)', (key, descending, expected) => {
		const rows = [
			row('p', { time: 1, perf: 7 }),
			row('q', { time: 1, perf: 7 }),
			row('r', { time: 2, perf: 7 }),
			row('s', { time: 2, perf: 7 })
		];
		expect(names(sortRows(rows, key, descending))).toEqual(expected);
	});

	it('gives a field that is not a number a definite place above every number', () => {
		const rows = [row('nan1', { unit: NaN }), row('two', { unit: 2 }), row('nan2', { unit: NaN }), row('one', { unit: 1 })];
		expect(names(sortRows(rows, 'unit', false))).toEqual(['one', 'two', 'nan1', 'nan2']);
		expect(names(sortRows(rows, 'unit', true))).toEqual(['nan1', 'nan2', 'two', 'one']);
	});

	it('leaves the given rows as they were', () => {
		const rows = [row('b'), row('a')];
		sortRows(rows, 'name', false);
		expect(names(rows)).toEqual(['b', 'a']);
	});
});
