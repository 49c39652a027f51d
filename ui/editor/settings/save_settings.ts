// The settings save step: the texts are cleaned at once, the tool version comes from the host,
// and the working copy replaces the mod's header only when name, authors and version remain.
import { cutToLength, MOD_AUTHOR_MAX, MOD_NAME_MAX, MOD_VERSION_MAX, type Mod, type ModMeta } from '../../model';

const SQUARE_BRACKETS = /[[\]]/g;

function withoutBrackets(text: string): string {
	return text.replace(SQUARE_BRACKETS, '');
}

function cleanText(text: string, max: number): string {
	return cutToLength(withoutBrackets(text).trim(), max);
}

/** Removes brackets and outer white space from the three texts and cuts them to their limits. */
export function cleanSettingsTexts(meta: ModMeta): void {
	meta.name = cleanText(meta.name, MOD_NAME_MAX);
	meta.author = cleanText(meta.author, MOD_AUTHOR_MAX);
	meta.version = cleanText(meta.version, MOD_VERSION_MAX);
}

/**
 * Takes the host's version answer into the cleaned working copy and puts the copy into the
 * mod when none of the three texts is empty. Returns whether the mod changed.
 */
export function applySettings(mod: Mod, meta: ModMeta, appVersion: string): boolean {
	if (appVersion) meta.toolVersion = withoutBrackets(appVersion);
	if (!meta.name || !meta.author || !meta.version) return false;
	mod.meta = meta;
	return true;
}
