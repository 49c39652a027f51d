import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { NEW_PACKAGE_DEFAULTS, type PackageEntry } from '../../model';
import { TABLE_COLUMNS, type TextColumn } from './table_columns';

const number = fc.oneof(
	fc.double(),
	fc.integer({ min: -2e6, max: 2e6 }),
	fc.constantFrom(null, NaN, Infinity, -Infinity, 1e21, -1e21, 0.5, -0.5, 1.5, 999.5, -999.5)
);
const row: fc.Arbitrary<PackageEntry> = fc
	.record({ name: fc.string(), cost: number, time: number, unit: number, perf: number, stab: number, build: number })
	.map((fields) => ({ ...NEW_PACKAGE_DEFAULTS, ...fields }));

const textColumns = TABLE_COLUMNS.filter((column): column is TextColumn => column.cell === 'text');

describe('the width hint of a text column', () => {
	it.each(textColumns.map((column) => [column.key, column] as const))(
		'%s: as long as the longest text of any of its cells',
		(_key, column) => {
			fc.assert(
				fc.property(fc.array(row, { minLength: 1, maxLength: 30 }), (rows) => {
					const longest = Math.max(...rows.map((each, index) => column.text(each, index).length));
					expect(column.widest(rows)).toHaveLength(longest);
				})
			);
		}
	);
});
