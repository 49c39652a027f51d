import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { rowArbitrary as row } from '../testing/row_arbitrary';
import { changedColumnSizes, columnSizes, type ColumnSizes } from './column_sizes';

const lengths = (sizes: ColumnSizes) => ({ texts: sizes.texts.map((text) => text?.length), anyResearch: sizes.anyResearch });

describe('the sizes a change leaves', () => {
	it('are those of all rows, after any rows came, went or were replaced', () => {
		fc.assert(
			fc.property(
				fc.array(row, { minLength: 1, maxLength: 40 }),
				fc.array(fc.tuple(fc.nat(), fc.option(row)), { maxLength: 6 }),
				(before, changes) => {
					const after = [...before];
					// Each change replaces, removes (no row) or, past the end, adds a row.
					for (const [place, replacement] of changes) {
						const at = place % (after.length + 1);
						if (replacement) after.splice(at, at < after.length ? 1 : 0, replacement);
						else if (at < after.length) after.splice(at, 1);
					}
					expect(lengths(changedColumnSizes(columnSizes(before, before.length - 1), after, after.length - 1))).toEqual(
						lengths(columnSizes(after, after.length - 1))
					);
				}
			)
		);
	});

	it('are the very sizes before, when the rows were only sorted', () => {
		const rows = fc.sample(row, 5);
		const known = columnSizes(rows, 4);
		expect(changedColumnSizes(known, [...rows].reverse(), 4)).toBe(known);
	});
});
