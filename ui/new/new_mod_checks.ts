// What the new-mod screen does with its three texts on confirmation: repair them, check them,
// and build the new mod from them.
import { cutToLength, MOD_AUTHOR_MAX, MOD_NAME_MAX, MOD_VERSION_MAX, SUPPORTED_GAME_VERSION, type Mod } from '../model';

export interface NewModTexts {
	name: string;
	authors: string;
	version: string;
}

export type NewModFlags = Record<keyof NewModTexts, boolean>;

export const NEW_MOD_LIMITS: Readonly<Record<keyof NewModTexts, number>> = {
	name: MOD_NAME_MAX,
	authors: MOD_AUTHOR_MAX,
	version: MOD_VERSION_MAX
};

export const EMPTY_FIELD_MESSAGE = 'All fields must be filled in!';
export const BRACKETS_MESSAGE = 'Names must not contain square brackets []!';

// In this order; every failing field is flagged, and the last failing rule's message is shown.
// A bracket in a header value would break the mod file's header.
const RULES: { fails: (text: string) => boolean; message: string }[] = [
	{ fails: (text) => text === '', message: EMPTY_FIELD_MESSAGE },
	{ fails: (text) => text.includes('[') || text.includes(']'), message: BRACKETS_MESSAGE }
];

const FIELDS: (keyof NewModTexts)[] = ['name', 'authors', 'version'];

export interface CheckedTexts {
	/** Trimmed and cut to their limits; the fields show these whether or not the checks pass. */
	texts: NewModTexts;
	flags: NewModFlags;
	/** Empty when every check passed. */
	message: string;
}

export function checkNewModTexts(typed: NewModTexts): CheckedTexts {
	const cut = (field: keyof NewModTexts) => cutToLength(typed[field].trim(), NEW_MOD_LIMITS[field]);
	const texts = { name: cut('name'), authors: cut('authors'), version: cut('version') };
	const flags = { name: false, authors: false, version: false };
	let message = '';
	for (const rule of RULES) {
		for (const field of FIELDS) {
			if (!rule.fails(texts[field])) continue;
			flags[field] = true;
			message = rule.message;
		}
	}
	return { texts, flags, message };
}

/** A mod with nothing in it yet, made for the game version this tool supports. */
export function newMod(texts: NewModTexts, toolVersion: string): Mod {
	return {
		meta: {
			name: texts.name,
			author: texts.authors,
			version: texts.version,
			gameVersion: SUPPORTED_GAME_VERSION,
			toolVersion
		},
		packages: [],
		research: []
	};
}
