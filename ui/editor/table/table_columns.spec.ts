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
				fc.property(fc.array(row, { minLength: 1, maxLength: 30 }), (rows) => {
					const longest = Math.max(...rows.map((each, index) => column.text(each, index).length));
					expect(column.widest(rows)).toHaveLength(longest);
				})
			);
		}
	);
});
