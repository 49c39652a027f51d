// What a check on the mod finds: a problem, the record it concerns, how bad it is and the way to
// its fix that the editor offers.
import type { ModMeta } from './types';

/** Errors are what the game may refuse or misread; warnings what is probably unintended. */
export type ProblemSeverity = 'error' | 'warning';

/** The record a problem concerns: a package or a research entry by its position in its list and
 *  the name it bore when the check ran, or a header field. */
export type ProblemRecord =
	| { kind: 'package'; index: number; name: string }
	| { kind: 'research'; index: number; name: string }
	| { kind: 'header'; field: keyof ModMeta };

/** Where the fix is: the package editor, the settings form, the box in the research preview, or removing the research entry. */
export type ProblemFix = 'openPackage' | 'openSettings' | 'showBox' | 'removeResearch';

const PACKAGE_ERROR = { severity: 'error', fix: 'openPackage' } as const;
const PACKAGE_WARNING = { severity: 'warning', fix: 'openPackage' } as const;
const HEADER_WARNING = { severity: 'warning', fix: 'openSettings' } as const;

/** Every rule of the check, with its severity and its fix. */
export const PROBLEM_RULES = Object.freeze({
	invalidName: PACKAGE_ERROR,
	duplicateName: PACKAGE_ERROR,
	baseGameName: PACKAGE_ERROR,
	missingResearch: PACKAGE_ERROR,
	notANumber: PACKAGE_ERROR,
	xTooLarge: PACKAGE_ERROR,
	yTooLarge: PACKAGE_ERROR,
	emptyNumber: PACKAGE_WARNING,
	xTooSmall: PACKAGE_WARNING,
	maxClockTooLow: PACKAGE_WARNING,
	unknownCore: PACKAGE_WARNING,
	negativeTime: PACKAGE_WARNING,
	unusualRes: PACKAGE_WARNING,
	unknownImage: PACKAGE_WARNING,
	boxCovers: { severity: 'warning', fix: 'showBox' },
	orphanResearch: { severity: 'warning', fix: 'removeResearch' },
	headerTooLong: HEADER_WARNING,
	headerBrackets: HEADER_WARNING,
	otherGameVersion: HEADER_WARNING
} as const satisfies Record<string, { severity: ProblemSeverity; fix: ProblemFix }>);

export type ProblemCode = keyof typeof PROBLEM_RULES;

export interface ModProblem {
	code: ProblemCode;
	severity: ProblemSeverity;
	fix: ProblemFix;
	record: ProblemRecord;
	/** What is wrong, in a sentence; plain text, not markup, since it quotes names from the file. */
	text: string;
}

/** The problems found so far, kept apart by severity in the order they were found. */
export class ProblemList {
	readonly #errors: ModProblem[] = [];
	readonly #warnings: ModProblem[] = [];

	/** A problem of a rule, with the rule's severity and fix. */
	add(code: ProblemCode, record: ProblemRecord, text: string): void {
		const { severity, fix } = PROBLEM_RULES[code];
		(severity === 'error' ? this.#errors : this.#warnings).push({ code, severity, fix, record, text });
	}

	/** Errors first, then warnings. */
	all(): ModProblem[] {
		return this.#errors.concat(this.#warnings);
	}
}
