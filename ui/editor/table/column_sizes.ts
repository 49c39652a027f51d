// What a long table's sizer row holds: each text column's longest text over all rows, and whether
// any row has the research mark. Finding them looks at every row; a change of a few rows looks
// again only at the rows it brought and, where a row it took away was as long as the longest
// text, at that column. The sizes last found outlive the table that showed them: a view of the
// sidebar (the settings, the preview, the check) takes the table's place, and the table drawn
// again after it shows nearly the same rows.
import { needsResearch, type PackageEntry } from '../../model';
import { TABLE_COLUMNS, type TextColumn } from './table_columns';

export interface ColumnSizes {
	rows: ReadonlySet<PackageEntry>;
	/** The last row's place in the whole table, from 0: its number is the longest. */
	lastPlace: number;
	/** Each text column's longest text, by column position. */
	texts: (string | undefined)[];
	anyResearch: boolean;
}

/** Beyond this many rows come and gone, all rows are looked at again. */
const FEW_ROWS = 64;

export function columnSizes(rows: readonly PackageEntry[], lastPlace: number): ColumnSizes {
	return {
		rows: new Set(rows),
		lastPlace,
		texts: TABLE_COLUMNS.map((column) => (column.cell === 'text' ? column.widest(rows, lastPlace) : undefined)),
		anyResearch: rows.some((row) => needsResearch(row))
	};
}

const longer = (one: string, other: string) => (other.length > one.length ? other : one);

/** The sizes of `rows`, from the sizes of the rows before a change. */
export function changedColumnSizes(known: ColumnSizes, rows: readonly PackageEntry[], lastPlace: number): ColumnSizes {
	// Sorting only reorders the same rows: the sizes found before still hold.
	const reordered = rows.length === known.rows.size && rows.every((row) => known.rows.has(row));
	if (reordered && lastPlace === known.lastPlace) return known;
	const now = new Set(rows);
	const came = rows.filter((row) => !known.rows.has(row));
	const gone = [...known.rows].filter((row) => !now.has(row));
	if (came.length + gone.length > FEW_ROWS) return columnSizes(rows, lastPlace);
	const widest = (column: TextColumn, before: string): string => {
		// A column that shows no field (the place in the table) is told by the last place alone.
		const asLong = !column.sort || gone.some((row) => column.text(row, 0).length >= before.length);
		return asLong ? column.widest(rows, lastPlace) : longer(before, column.widest(came, lastPlace));
	};
	return {
		rows: now,
		lastPlace,
		texts: TABLE_COLUMNS.map((column, position) => (column.cell === 'text' ? widest(column, known.texts[position] ?? '') : undefined)),
		anyResearch: rows.some((row) => needsResearch(row))
	};
}

/** The sizes last found, whichever table they were found for. */
let lastSizes: ColumnSizes | undefined;

/** The sizes of `rows`, told against the sizes last found: exact whatever rows those were, and
 *  cheap when they were nearly the same. */
export function sizesOfRows(rows: readonly PackageEntry[], lastPlace: number): ColumnSizes {
	lastSizes = lastSizes ? changedColumnSizes(lastSizes, rows, lastPlace) : columnSizes(rows, lastPlace);
	return lastSizes;
}
