import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { rowArbitrary as row } from '../testing/row_arbitrary';
import { TABLE_COLUMNS, type TextColumn } from './table_columns';

const textColumns = TABLE_COLUMNS.filter((column): column is TextColumn => column.cell === 'text');

describe('the width hint of a text column', () => {
	it.each(textColumns.map((column) => [column.key, column] as const))(
		'%s: as long as the longest text of any of its cells',
		(_key, column) => {
			fc.assert(
				// The rows a filter shows stand at places of the whole table, in ascending order.
				fc.property(fc.array(fc.tuple(row, fc.nat(20000)), { minLength: 1, maxLength: 30 }), (shown) => {
					const rows = shown.map(([each]) => each);
					const places = shown.map(([, place]) => place).sort((a, b) => a - b);
					const longest = Math.max(...rows.map((each, index) => column.text(each, places[index]).length));
					expect(column.widest(rows, places[places.length - 1])).toHaveLength(longest);
				})
			);
		}
	);
});
