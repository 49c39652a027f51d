import type { PackageEntry } from '../../model';

/** A package field the table can be ordered by. */
export type SortField = keyof PackageEntry;

/** `default` is the mod's own order; only a freshly opened editor has it. */
export type SortKey = 'default' | SortField;

type SortValue = string | number;

// An empty number field counts as 0 wherever it is compared.
function sortValue(row: PackageEntry, key: SortField): SortValue {
	return row[key] ?? 0;
}

const isNotANumber = (value: SortValue): boolean => typeof value === 'number' && Number.isNaN(value);

// Plain less-than: numbers numerically, names by character code ("Z" before "a"). A field that is
// not a number (a file can hold one) ranks above every number, so that the order stays definite.
function compareAscending(a: SortValue, b: SortValue): number {
	if (a < b) return -1;
	if (b < a) return 1;
	return Number(isNotANumber(a)) - Number(isNotANumber(b));
}

/**
 * The rows ordered by one field, starting from their current order. The sort is stable, so rows
 * with equal values keep the order they had; descending is the exact reverse comparison.
 */
export function sortRows(rows: readonly PackageEntry[], key: SortField, descending: boolean): PackageEntry[] {
	const direction = descending ? -1 : 1;
	return [...rows].sort((a, b) => direction * compareAscending(sortValue(a, key), sortValue(b, key)));
}
