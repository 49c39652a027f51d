import type { ResearchEntry } from '../../model';

/** What a research box draws from an item: a mod's research entry and a base-game row both fit. */
export type ResearchItem = Readonly<
	Pick<ResearchEntry, 'name' | 'category' | 'cost' | 'resPoints' | 'xp' | 'year' | 'x' | 'y'>
>;
