// The package form's repairs and checks on confirmation, in their fixed order, the checks of the
// name against the mod and the base game last. A refusal stops the sequence; repairs made before
// it stay in the working copies.
import {
	MAX_CLOCK_MIN,
	MAX_RESEARCH_X,
	MAX_RESEARCH_Y,
	PIN_COUNT_MAX,
	PIN_COUNT_MIN,
	type NumberField,
	type PackageEntry,
	type ResearchEntry
} from '../../model';
import { PACKAGE_MESSAGES } from './package_messages';

/** What the form holds while a package is edited. */
export interface PackageWorkingCopies {
	editing: PackageEntry;
	research: ResearchEntry | undefined;
	numPins: NumberField;
	packageName: string;
}

const MIN_RESEARCH_X = 1;

function checkResearchPosition(research: ResearchEntry): string | undefined {
	if ((research.x ?? 0) > MAX_RESEARCH_X) return PACKAGE_MESSAGES.xTooLarge;
	if ((research.y ?? 0) > MAX_RESEARCH_Y) return PACKAGE_MESSAGES.yTooLarge;
	if ((research.x ?? 0) < MIN_RESEARCH_X) research.x = MIN_RESEARCH_X;
	return undefined;
}

function repairLimitations(editing: PackageEntry): void {
	if ((editing.maxClock ?? 0) < MAX_CLOCK_MIN) editing.maxClock = MAX_CLOCK_MIN;
	if (Number(editing.maxCore) < 0) editing.maxCore = '0';
	if (editing.time !== null && editing.time < 0) editing.time = 0;
}

/** Why the mod or the base game refuses a package name, or nothing. */
export type NameRefusal = (name: string) => string | undefined;

/** Runs the confirmation steps on the working copies; the message of the first refusal, if any. */
export function confirmPackage(form: PackageWorkingCopies, nameRefusal: NameRefusal): string | undefined {
	const { editing, research, numPins, packageName } = form;
	if ((editing.res === 0 || editing.res === null) && research) {
		const refusal = checkResearchPosition(research);
		if (refusal) return refusal;
	}
	repairLimitations(editing);
	if (numPins === null || numPins < PIN_COUNT_MIN || numPins > PIN_COUNT_MAX) return PACKAGE_MESSAGES.pinCount;
	if (packageName === '') return PACKAGE_MESSAGES.blankName;
	return nameRefusal(editing.name);
}
