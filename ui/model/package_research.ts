// Packages and research entries are tied by name only: a package's research entry is the first
// entry of the list that bears exactly its name. Finding, storing, removing and restoring follow
// that tie here, and nowhere else.
import type { Mod, PackageEntry, ResearchEntry } from './types';

/** A package whose `res` is below 1 must be researched; an empty field counts as 0. */
export function needsResearch(pckg: Pick<PackageEntry, 'res'>): boolean {
	return (pckg.res ?? 0) < 1;
}

export interface FoundResearch {
	/** Position in the list, from 0. */
	id: number;
	/** The stored entry itself, not a copy. */
	res: ResearchEntry;
}

/** The first entry whose name equals `name` exactly (case-sensitive), or nothing. */
export function findResearchByName(
	research: readonly ResearchEntry[] | undefined,
	name: string
): FoundResearch | undefined {
	if (!research) return undefined;
	const id = research.findIndex((entry) => entry.name === name);
	return id < 0 ? undefined : { id, res: research[id] };
}

/** The first entry of each name, for looking up many packages at once. */
export function firstResearchByName(research: readonly ResearchEntry[] | undefined): Map<string, ResearchEntry> {
	// From the end, so that the first entry of a name is the one set last: one step per entry.
	const firstByName = new Map<string, ResearchEntry>();
	const entries = research ?? [];
	for (let index = entries.length - 1; index >= 0; index--) firstByName.set(entries[index].name, entries[index]);
	return firstByName;
}

/** The research entry a package is edited with: its own while it must be researched (`res` below 1
 *  or empty), none otherwise. The stored entry itself, not a copy. */
export function researchToEdit(mod: Mod, pckg: PackageEntry): ResearchEntry | undefined {
	return needsResearch(pckg) ? findResearchByName(mod.research, pckg.name)?.res : undefined;
}

/** A package's own research entry where its name would find another package's (two packages
 *  share the name): the entry, or null when it has none. Undefined: found by the name. */
export type OwnResearch = FoundResearch | null | undefined;

/**
 * Puts `pckg` in place of the package at `index` and keeps the research list in step. The entry
 * belongs to the package under the name it had before: a package that must be researched gets
 * `research`, renamed to it, at that entry's place (or at the end when it had none); a package
 * stored as researched loses that entry. A package that must be researched needs an entry.
 * `ownEntry` names the entry instead of the name, for a package whose name another one shares.
 */
export function replacePackage(
	mod: Mod,
	index: number,
	pckg: PackageEntry,
	research: ResearchEntry | undefined,
	ownEntry: OwnResearch = undefined
): void {
	const linked = ownEntry === undefined ? findResearchByName(mod.research, mod.packages[index].name) : (ownEntry ?? undefined);
	if (needsResearch(pckg)) {
		if (!research) throw new Error(`${pckg.name} needs research but has no research entry`);
		research.name = pckg.name;
		const list = (mod.research ??= []);
		if (linked) list[linked.id] = research;
		else list.push(research);
	} else if (linked) {
		mod.research?.splice(linked.id, 1);
	}
	mod.packages[index] = pckg;
}

/** The last deleted package, restorable by Undo. */
export interface RemovedPackage {
	/** The mod's own record, not a copy. */
	pckg: PackageEntry;
	/** Its former position in the mod's `packages` list. */
	id: number;
	/** A copy of the research entry taken out together with it. */
	res: ResearchEntry | undefined;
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

/** Where a restored package went: its position, and its research entry's, if it had one. */
export interface RestoredPlace {
	index: number;
	research: FoundResearch | undefined;
}

/** Puts the package back at its former place and its research entry at the end of the list. */
export function restorePackage(mod: Mod, removed: RemovedPackage): RestoredPlace {
	const index = Math.min(removed.id, mod.packages.length);
	mod.packages.splice(index, 0, removed.pckg);
	if (!removed.res) return { index, research: undefined };
	const list = (mod.research ??= []);
	list.push(removed.res);
	return { index, research: { id: list.length - 1, res: removed.res } };
}
