// A mod's state kept aside (as loaded, created or saved), and whether a mod is still written as
// that state: told field by field, far quicker than writing both texts for a long mod.
import { HEADER_LABELS, PACKAGE_COLUMNS, RESEARCH_COLUMNS, type Column } from './mod_file_layout';
import type { Mod, PackageEntry } from './types';

/** The records are flat: copying each one keeps the mod's state whatever is changed later. */
export function copyOfMod(mod: Mod): Mod {
	return {
		meta: { ...mod.meta },
		packages: mod.packages.map((pckg) => ({ ...pckg })),
		research: mod.research?.map((entry) => ({ ...entry }))
	};
}

/** Whether two records of one list are written alike, field for field. */
export function recordAlike<T>(first: T, second: T, columns: readonly Column<T>[]): boolean {
	for (const column of columns) {
		if (!column.alike(first, second)) return false;
	}
	return true;
}

function recordsAlike<T>(first: readonly T[], second: readonly T[], columns: readonly Column<T>[]): boolean {
	if (first.length !== second.length) return false;
	for (let index = 0; index < first.length; index++) {
		if (!recordAlike(first[index], second[index], columns)) return false;
	}
	return true;
}

/** Whether two packages are written alike, and so show alike. */
export function packagesAlike(first: PackageEntry, second: PackageEntry): boolean {
	return recordAlike(first, second, PACKAGE_COLUMNS);
}

/**
 * Whether the two mods are written alike: the same header, and the same rows in the same order,
 * field for field. Where no text field holds a line feed, "|" or ";" (the reader splits at them,
 * and the package form refuses them in names), this is exactly whether `writeModFile` gives both
 * the same text; a field holding one can only make mods differ here that the texts would not
 * tell apart.
 */
export function writtenAlike(first: Mod, second: Mod): boolean {
	return (
		HEADER_LABELS.every(([field]) => first.meta[field] === second.meta[field]) &&
		recordsAlike(first.packages, second.packages, PACKAGE_COLUMNS) &&
		recordsAlike(first.research ?? [], second.research ?? [], RESEARCH_COLUMNS)
	);
}
