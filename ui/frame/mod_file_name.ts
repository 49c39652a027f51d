// How the page names a mod's file: the file a save dialog starts at, and the name a message or the
// window's title shows.
import { MOD_FILE_FILTER } from './host';

/** The file's own name, without its folder. */
export function fileNameOf(path: string): string {
	return path.slice(path.lastIndexOf('/') + 1);
}

/** Where the save dialog starts: the mod's file itself (its folder and its own name) when it has
 *  one, else "<mod name>.fkmod" in the dialog's own folder. A slash in the mod's name would name a
 *  folder and a control character has no place in a file's name: each becomes "_". */
export function suggestedSaveFile(modName: string, file: string | null): string {
	if (file !== null) return file;
	// eslint-disable-next-line no-control-regex -- control characters are what is replaced
	const name = modName.replace(/[/\u0000-\u001f\u007f]/g, '_').trim();
	return `${name || 'mod'}.${MOD_FILE_FILTER.extensions[0]}`;
}
