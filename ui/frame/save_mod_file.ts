// The save flow's steps with the host: the save dialog, where one is asked for, then the write of
// the mod file.
import { copyOfMod, writeModFile, type Mod } from '../model';
import { dialogTitle } from './dialog_title';
import { MOD_FILE_FILTER, pickSaveFile, writeFileBytes } from './host';

/** Why a mod is not saved: its file could not be loaded again. */
export const NO_PACKAGE_MESSAGE =
	'This mod has research entries but no packages, and a mod file without packages cannot be loaded again.' +
	'<br>Please add a package first, then save.';

/** Where a save writes: to a file the host lets the page write at once, or where the user chooses
 *  in the save dialog, which starts at `suggested`. */
export type SaveDestination = { file: string } | { suggested: string };

/**
 * Writes the mod as UTF-8 to its destination, asking the user first where the destination is the
 * dialog (its title names the mod on one short line). Resolves with a copy of the mod as written
 * and the path, or null when the dialog was cancelled. The mod is taken when the dialog answers,
 * so edits made meanwhile are saved too. Rejects with the host's error text.
 */
export async function saveModFile(mod: Mod, destination: SaveDestination): Promise<{ written: Mod; path: string } | null> {
	const path =
		'file' in destination
			? destination.file
			: await pickSaveFile(dialogTitle(`Save ${mod.meta.name} ${mod.meta.version}`), [MOD_FILE_FILTER], destination.suggested);
	if (path === null) return null;
	const written = copyOfMod(mod);
	await writeFileBytes(path, new TextEncoder().encode(writeModFile(written)));
	return { written, path };
}
