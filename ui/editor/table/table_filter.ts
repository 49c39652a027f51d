// The package table's filter: the rows whose package name contains the text typed, in table
// order, each with its place in the whole table, which stays its number.
import { formatThousands, type PackageEntry } from '../../model';

/** The rows a filter shows, and where each one stands in the whole table, from 0. */
export interface ShownRows {
	rows: readonly PackageEntry[];
	/** Each row's place in the whole table; none while every row shows. */
	places: readonly number[] | undefined;
}

/** The text a filter looks for: spaces at either end do not count, nor does the letter case. */
export function filterNeedle(filter: string): string {
	return filter.trim().toLowerCase();
}

// The signs a pattern gives a meaning; a filter means each of them as written.
const PATTERN_SIGNS = /[\\^$.*+?()[\]{}|/]/g;

/** Tells whether a name contains `needle` in any letter case, without a lower-case copy of each
 *  name: a keystroke in the filter looks at every name of the table. */
function nameTest(needle: string): RegExp {
	return new RegExp(needle.replace(PATTERN_SIGNS, '\\$&'), 'iu');
}

/**
 * The rows whose name contains `filter` (see `filterNeedle`), and those named in `shownAnyway`
 * (packages the user just changed, which stay in sight though they do not match). An empty
 * filter shows every row.
 */
export function filterRows(rows: readonly PackageEntry[], filter: string, shownAnyway: Iterable<string>): ShownRows {
	const needle = filterNeedle(filter);
	if (needle === '') return { rows, places: undefined };
	const anyway = new Set(shownAnyway);
	const contains = nameTest(needle);
	const shown: PackageEntry[] = [];
	const places: number[] = [];
	rows.forEach((row, place) => {
		if (contains.test(row.name) || anyway.has(row.name)) {
			shown.push(row);
			places.push(place);
		}
	});
	return { rows: shown, places };
}

/** The line under the filter: how many packages show, or that none matches. */
export function filterSummary(shown: number, total: number, filter: string): string {
	const noun = total === 1 ? 'package' : 'packages';
	if (filterNeedle(filter) === '') return `${formatThousands(total)} ${noun}`;
	if (shown === 0) return `No package name contains “${filter.trim()}”`;
	return `${formatThousands(shown)} of ${formatThousands(total)} ${noun}`;
}
