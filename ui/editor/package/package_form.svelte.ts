// The package form's working state: the working copies of the package and of its research
// entry, and the parts of the package's name, with the name rebuilt from its parts on every
// change.
import {
	buildPackageName,
	NEW_RESEARCH_DEFAULTS,
	needsResearch,
	parsePackageName,
	type NumberField,
	type PackageEntry,
	type PackageNameParts,
	type PackageType,
	type ResearchEntry
} from '../../model';
import { confirmPackage, type NameRefusal } from './confirm_package';
import type { EditContext } from './edit_context';

// A number that a file gave as not-a-number shows as an empty box. The form takes it for empty
// throughout, so that its repairs and figures follow what the user sees; the fields it emptied
// are returned, for their stored value to go back where the form left them empty.
function emptyNotANumbers<T extends object>(record: T): (keyof T)[] {
	const emptied = Object.keys(record).filter((key) => Number.isNaN((record as Record<string, unknown>)[key]));
	for (const key of emptied) (record as Record<string, unknown>)[key] = null;
	return emptied as (keyof T)[];
}

/** Puts not-a-number back into the fields that the form emptied for it and that are still empty. */
function restoreNotANumbers<T extends object>(copy: T, emptied: readonly (keyof T)[]): T {
	for (const key of emptied) {
		if (copy[key] === null) (copy as Record<keyof T, unknown>)[key] = Number.NaN;
	}
	return copy;
}

/** What a package whose name holds no package name opens as. */
const FALLBACK_NAME_PARTS: PackageNameParts = { packageType: 'DIP', packageName: 'DIP', numPins: 14 };

export class PackageForm {
	editing: PackageEntry = $state()!;
	research: ResearchEntry | undefined = $state();
	packageType: PackageType = $state()!;
	#packageName: string = $state()!;
	#numPins: NumberField = $state()!;
	/** What the form showed when it opened, repaired for showing as the constructor does. */
	readonly #opened: string;
	// The fields the form emptied because they held not-a-number. The Researched box is not among
	// them: it stores what it shows.
	readonly #emptiedInPackage: readonly (keyof PackageEntry)[];
	readonly #emptiedInResearch: readonly (keyof ResearchEntry)[];

	constructor(pckg: PackageEntry, research: ResearchEntry | undefined) {
		this.#emptiedInPackage = emptyNotANumbers(pckg).filter((key) => key !== 'res');
		this.#emptiedInResearch = research ? emptyNotANumbers(research) : [];
		this.editing = pckg;
		this.research = research;
		const parts = parsePackageName(pckg.name) ?? FALLBACK_NAME_PARTS;
		this.packageType = parts.packageType;
		this.#packageName = parts.packageName;
		this.#numPins = parts.numPins;
		this.#rebuildName();
		// A file can hold a package that needs research but has no entry for it: give it the
		// default entry, so that its research fields show and it can be stored.
		if (this.needsResearch) this.research ??= this.#defaultResearch();
		this.#opened = this.#shown();
	}

	get packageName(): string {
		return this.#packageName;
	}

	set packageName(text: string) {
		this.#packageName = text;
		this.#rebuildName();
	}

	get numPins(): NumberField {
		return this.#numPins;
	}

	set numPins(count: NumberField) {
		this.#numPins = count;
		this.#rebuildName();
	}

	/** Empty counts as 0: the package must be researched. */
	get needsResearch(): boolean {
		return needsResearch(this.editing);
	}

	/** The "Researched" box. */
	get researched(): boolean {
		return !needsResearch(this.editing);
	}

	// Ticking keeps the research working copy, hidden, so that unticking again brings it back.
	set researched(ticked: boolean) {
		if (!ticked) this.research ??= this.#defaultResearch();
		this.editing.res = ticked ? 1 : 0;
	}

	/** A fixed type names the package; "Custom" keeps the current name part for editing. */
	chooseType(type: PackageType): void {
		this.packageType = type;
		if (type !== 'Custom') this.packageName = type;
	}

	/** Repairs and checks the working copies, the name against the mod and the base game last;
	 *  the message of the refusal, if any. */
	confirm(nameRefusal: NameRefusal): string | undefined {
		return confirmPackage(this, nameRefusal);
	}

	/** Plain copies of the working copies, which later edits of the form do not reach. A field
	 *  that held not-a-number and is still empty keeps what it held. */
	copies(): Pick<EditContext, 'pckg' | 'research'> {
		return {
			pckg: restoreNotANumbers($state.snapshot(this.editing), this.#emptiedInPackage),
			research: this.research && restoreNotANumbers($state.snapshot(this.research), this.#emptiedInResearch)
		};
	}

	/** The working copies differ from what the form showed when it opened. A research entry kept
	 *  hidden under a ticked "Researched" is no change. */
	changed(): boolean {
		return this.#shown() !== this.#opened;
	}

	#shown(): string {
		return JSON.stringify([this.editing, this.needsResearch ? this.research : undefined]);
	}

	#defaultResearch(): ResearchEntry {
		return NEW_RESEARCH_DEFAULTS(this.packageType, this.#packageName);
	}

	// While the pin field is empty the name starts at " pin ", rather than showing a word for
	// the missing number; confirming refuses an empty pin count anyway.
	#rebuildName(): void {
		this.editing.name =
			this.#numPins === null ? ` pin ${this.#packageName}` : buildPackageName(this.#numPins, this.#packageName);
	}
}
