// Taking a package out of the mod and putting it back. Packages and research entries are tied
// by name only, and every lookup takes the first match.
import { findResearchByName, type Mod, type PackageEntry, type ResearchEntry } from '../model';

/** The last deleted package, restorable by Undo. */
export interface RemovedPackage {
	/** The mod's own record, not a copy. */
	pckg: PackageEntry;
	/** Its former position in the mod's `packages` list. */
	id: number;
	/** A copy of the research entry taken out together with it. */
	res: ResearchEntry | undefined;
}

/** Fresh copies of the mod's packages, in mod order; every field is a plain value. */
export function copyPackages(mod: Mod): PackageEntry[] {
	return mod.packages.map((pckg) => ({ ...pckg }));
}

/**
 * Takes the first package named like `row` out of the mod, with the research entry of that name
 * when the row's `res` is below 2 (the editor only ever writes 0 and 1, and a file can hold an
 * entry for a package that needs no research). Nothing changes when no package has that name.
 */
export function removePackage(mod: Mod, row: PackageEntry): RemovedPackage | undefined {
	const id = mod.packages.findIndex((pckg) => pckg.name === row.name);
	if (id < 0) return undefined;
	const found = (row.res ?? 0) < 2 ? findResearchByName(mod.research, row.name) : undefined;
	if (found) mod.research?.splice(found.id, 1);
	const [pckg] = mod.packages.splice(id, 1);
	return { pckg, id, res: found && { ...found.res } };
}

/** Puts the package back at its former place and its research entry at the end of the list. */
export function restorePackage(mod: Mod, removed: RemovedPackage): void {
	mod.packages.splice(removed.id, 0, removed.pckg);
	if (removed.res) (mod.research ??= []).push(removed.res);
}
