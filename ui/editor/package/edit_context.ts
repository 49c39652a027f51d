import type { OwnResearch, PackageEntry, ResearchEntry } from '../../model';

/** The package being edited: where it sits in the mod and the working copies of it and of its
 *  research entry, which the editor stores back into the mod only when the form confirms them. */
export interface EditContext {
	/** Its place in the mod's list; the list's length for a copy, which goes at the end. */
	modIndex: number;
	pckg: PackageEntry;
	research: ResearchEntry | undefined;
	/** Set when another package bears the same name: the package's own research entry in the mod. */
	ownResearch?: OwnResearch;
}
