// One change of a mod kept as the records it changed, not as copies of the whole mod: for each
// list, the run of records that differs between the state before and the state after (the records
// around it are written alike in both), and the header when it differs. A step can be taken back
// and put back on a mod in either state, exactly as the writer sees it.
import { HEADER_LABELS, PACKAGE_COLUMNS, RESEARCH_COLUMNS, type Column } from './mod_file_layout';
import { recordAlike } from './mod_snapshot';
import type { Mod, ModMeta, PackageEntry, ResearchEntry } from './types';

/** At `start`, the records `before` stand in the earlier state where `after` stand in the later. */
export interface ListSplice<T> {
	start: number;
	before: readonly T[];
	after: readonly T[];
}

export interface ModStep {
	meta?: { before: ModMeta; after: ModMeta };
	packages?: ListSplice<PackageEntry>;
	research?: ListSplice<ResearchEntry>;
}

/** The differing run between two lists, cut from copies of their records; nothing when none. */
function spliceBetween<T extends object>(
	before: readonly T[],
	after: readonly T[],
	columns: readonly Column<T>[]
): ListSplice<T> | undefined {
	const shorter = Math.min(before.length, after.length);
	let start = 0;
	while (start < shorter && recordAlike(before[start], after[start], columns)) start++;
	let tail = 0;
	while (
		tail < shorter - start &&
		recordAlike(before[before.length - 1 - tail], after[after.length - 1 - tail], columns)
	) {
		tail++;
	}
	if (start === before.length && start === after.length) return undefined;
	const cut = (list: readonly T[]) => list.slice(start, list.length - tail).map((record) => ({ ...record }));
	return { start, before: cut(before), after: cut(after) };
}

function metaAlike(first: ModMeta, second: ModMeta): boolean {
	return HEADER_LABELS.every(([field]) => first[field] === second[field]);
}

/** What changed from `before` to `after`, or nothing when both are written alike. */
export function stepBetween(before: Mod, after: Mod): ModStep | undefined {
	const step: ModStep = {
		meta: metaAlike(before.meta, after.meta) ? undefined : { before: { ...before.meta }, after: { ...after.meta } },
		packages: spliceBetween(before.packages, after.packages, PACKAGE_COLUMNS),
		research: spliceBetween(before.research ?? [], after.research ?? [], RESEARCH_COLUMNS)
	};
	return step.meta || step.packages || step.research ? step : undefined;
}

/** Which way a step goes: back to its earlier state, or on to its later one. */
export type StepWay = 'back' | 'forth';

function applySplice<T extends object>(list: T[], splice: ListSplice<T>, way: StepWay): void {
	const [gone, put] = way === 'back' ? [splice.after, splice.before] : [splice.before, splice.after];
	// Copies: the step keeps its records unchanged whatever is done to the mod's.
	list.splice(splice.start, gone.length, ...put.map((record) => ({ ...record })));
}

/** Changes `mod`, which is in the step's other state, into the state `way` leads to. */
export function applyStep(mod: Mod, step: ModStep, way: StepWay): void {
	if (step.meta) mod.meta = { ...(way === 'back' ? step.meta.before : step.meta.after) };
	if (step.packages) applySplice(mod.packages, step.packages, way);
	if (step.research) applySplice((mod.research ??= []), step.research, way);
}

/** The name of the package a step leaves in the mod, in the state `way` leads to (the first one
 *  when it leaves several): from its package records, else from its research entries, which bear
 *  their packages' names. Nothing when it leaves none (a deletion, or the header alone). */
export function packageLeft(step: ModStep, way: StepWay): string | undefined {
	const side = (splice: ListSplice<{ name: string }> | undefined) => (way === 'back' ? splice?.before : splice?.after)?.[0];
	return (side(step.packages) ?? side(step.research))?.name;
}
