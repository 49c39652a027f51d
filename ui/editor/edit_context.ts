import type { PackageEntry, ResearchEntry } from '../model';

/** The package being edited: where it sits in the mod and the working copies of it and of its
 *  research entry. The package editor edits both copies in place and may replace `research`. */
export interface EditContext {
	modIndex: number;
	pckg: PackageEntry;
	research: ResearchEntry | undefined;
}
