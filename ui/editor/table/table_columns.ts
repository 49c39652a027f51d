// The package table's columns, left to right: the one list that the head, the rows, the sort,
// the sizer row of a long table and the column count follow.
import type { PackageEntry } from '../../model';
import { costCell, positionCell, statCell, timeCell, unitCell } from './table_cells';
import type { SortField } from './table_sort';

interface ColumnHead {
	/** Names the column among the others. */
	key: string;
	/** The head cell's title; the columns without one cannot be sorted. */
	title: string;
	/** The package field that the head cell orders the rows by. */
	sort?: SortField;
	/** The cells' style class. */
	cellClass?: string;
}

/** A column of text: the row's position, or a package field. */
export interface TextColumn extends ColumnHead {
	cell: 'text';
	/** The cell's text for the row at `place` of the whole table, from 0. */
	text: (row: PackageEntry, place: number) => string;
	/** Width hint: the column's longest text over all rows shown, which a long table's sizer row
	 *  holds; `lastPlace` is the place of the last of them in the whole table. */
	widest: (rows: readonly PackageEntry[], lastPlace: number) => string;
}

/** A column of drawn cells. Pictures and buttons are alike in every row, so a drawn row gives the
 *  width; only the research mark can be missing from the rows drawn, and the sizer row holds one
 *  when any row has it. */
export interface DrawnColumn extends ColumnHead {
	cell: 'picture' | 'research mark' | 'duplicate button' | 'delete button';
}

export type Column = TextColumn | DrawnColumn;

function longestText<T>(values: Iterable<T>, text: (value: T) => string): string {
	let longest = '';
	for (const value of values) {
		const candidate = text(value);
		if (candidate.length > longest.length) longest = candidate;
	}
	return longest;
}

/** Rows often share values, and each value needs its text only once when the longest is looked
 *  for. */
const widestOfValues =
	<K extends SortField>(key: K, text: (value: PackageEntry[K]) => string) =>
	(rows: readonly PackageEntry[]) =>
		longestText(new Set(rows.map((row) => row[key])), text);

/** Costs show as whole dollars, whose text grows with their size: the smallest and the largest
 *  give the longest, and so do the few not shown in plain digits (not a number, infinite, or from
 *  1e21 on, written with an exponent). A long table is sized without grouping every cost. */
function widestCost(rows: readonly PackageEntry[]): string {
	let least = Infinity;
	let most = -Infinity;
	const unusual = new Set<number>();
	for (const row of rows) {
		const dollars = Math.round(row.cost ?? 0);
		if (Math.abs(dollars) < 1e21) {
			least = Math.min(least, dollars);
			most = Math.max(most, dollars);
		} else {
			unusual.add(dollars);
		}
	}
	const plain = least <= most ? [least, most] : [];
	return longestText([...plain, ...unusual], costCell);
}

/** A package field as text; its head sorts by it. */
function fieldColumn<K extends SortField>(
	key: K,
	title: string,
	text: (value: PackageEntry[K]) => string,
	widest: (rows: readonly PackageEntry[]) => string = widestOfValues(key, text)
): TextColumn {
	return { key, title, sort: key, cell: 'text', text: (row) => text(row[key]), widest };
}

export const TABLE_COLUMNS: readonly Column[] = [
	{
		key: 'position',
		title: '',
		cellClass: 'position',
		cell: 'text',
		text: (_, place) => positionCell(place),
		widest: (_, lastPlace) => positionCell(lastPlace)
	},
	{ key: 'picture', title: '', cell: 'picture' },
	fieldColumn(
		'name',
		'Package',
		(name) => name,
		(rows) => longestText(rows, (row) => row.name)
	),
	fieldColumn('cost', 'Cost', costCell, widestCost),
	fieldColumn('time', 'Time', timeCell),
	fieldColumn('unit', 'Unit', unitCell),
	fieldColumn('perf', 'Perf.', statCell),
	fieldColumn('stab', 'Stability', statCell),
	fieldColumn('build', 'Build', statCell),
	{ key: 'research', title: '', cell: 'research mark' },
	{ key: 'duplicate', title: '', cell: 'duplicate button' },
	{ key: 'delete', title: '', cell: 'delete button' }
];
