// The mod check's rules on the header: what the settings form would not keep, and a game version
// other than the tool's.
import { SUPPORTED_GAME_VERSION } from './constants';
import type { ProblemList } from './mod_problems';
import { HEADER_FIELDS, PROBLEM_TEXTS } from './problem_texts';
import type { ModMeta } from './types';

/** Adds the header's problems, field by field in the order of the file's first line. */
export function checkHeader(meta: ModMeta, found: ProblemList): void {
	for (const { field, label, max } of HEADER_FIELDS) {
		const value = meta[field];
		const where = { kind: 'header', field } as const;
		// Lengths count UTF-16 code units, as the forms count them.
		if (max !== undefined && value.length > max) found.add('headerTooLong', where, PROBLEM_TEXTS.headerTooLong(label, max));
		if (value.includes('[') || value.includes(']')) found.add('headerBrackets', where, PROBLEM_TEXTS.headerBrackets(label));
		if (field === 'gameVersion' && value !== SUPPORTED_GAME_VERSION)
			found.add('otherGameVersion', where, PROBLEM_TEXTS.otherGameVersion(value));
	}
}
