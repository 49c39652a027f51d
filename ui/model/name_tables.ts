// The tables of names the mod check looks records up in. Most changes of a mod rename nothing: the
// tables of the last check then still hold, which a pass over the names tells, and a check after
// such an edit builds no map of the mod's names.
import { firstResearchByName } from './package_research';
import type { Mod, ResearchEntry } from './types';

export interface NameTables {
	/** The position of each package name's first package. */
	firstPackage: ReadonlyMap<string, number>;
	/** By package position: another package bears the same name. */
	shared: readonly boolean[];
	/** By package position: an earlier package bears the same name; its box is that one's. */
	later: readonly boolean[];
	/** The first research entry of each name, the one a package of that name is researched by. */
	firstResearch: ReadonlyMap<string, ResearchEntry>;
}

/** Tables of one's own: built afresh, their research table may be brought up to date. */
type OwnTables = NameTables & { firstResearch: Map<string, ResearchEntry> };

interface KeptTables {
	tables: OwnTables;
	packageNames: string[];
	researchNames: string[];
	/** The research entries the tables name, by position: an entry replaced under the same name
	 *  takes the place of the one it replaced. */
	research: ResearchEntry[];
}

let kept: KeptTables | undefined;

function packageTables(names: readonly string[]): Pick<NameTables, 'firstPackage' | 'shared' | 'later'> {
	const firstPackage = new Map<string, number>();
	const shared = new Array<boolean>(names.length).fill(false);
	const later = new Array<boolean>(names.length).fill(false);
	names.forEach((name, index) => {
		const first = firstPackage.get(name);
		if (first === undefined) firstPackage.set(name, index);
		else shared[index] = shared[first] = later[index] = true;
	});
	return { firstPackage, shared, later };
}

const namesAlike = (records: readonly { name: string }[], names: readonly string[]) =>
	records.length === names.length && records.every((record, index) => record.name === names[index]);

/** Whether the kept tables still hold for `research`: the same names in the same order. Entries
 *  replaced meanwhile are put in the place of those they replaced. */
function keptResearchHolds(kept: KeptTables, research: readonly ResearchEntry[]): boolean {
	if (!namesAlike(research, kept.researchNames)) return false;
	const { firstResearch } = kept.tables;
	research.forEach((entry, index) => {
		const before = kept.research[index];
		if (entry === before) return;
		if (firstResearch.get(entry.name) === before) firstResearch.set(entry.name, entry);
		kept.research[index] = entry;
	});
	return true;
}

/** The tables of `mod`, built afresh (from its package names, where the caller has them). */
export function tablesOf(mod: Mod, packageNames: readonly string[] = mod.packages.map((pckg) => pckg.name)): OwnTables {
	return { ...packageTables(packageNames), firstResearch: firstResearchByName(mod.research) };
}

/** The tables of `mod` as it is now: those of the last call while they still hold. */
export function nameTables(mod: Mod): NameTables {
	const research = mod.research ?? [];
	if (kept && namesAlike(mod.packages, kept.packageNames) && keptResearchHolds(kept, research)) return kept.tables;
	const packageNames = mod.packages.map((pckg) => pckg.name);
	kept = {
		tables: tablesOf(mod, packageNames),
		packageNames,
		researchNames: research.map((entry) => entry.name),
		research: [...research]
	};
	return kept.tables;
}
