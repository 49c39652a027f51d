import type { ResearchEntry } from './types';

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
