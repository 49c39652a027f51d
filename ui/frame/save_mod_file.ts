// The save flow's steps with the host: the save dialog, then the write of the mod file.
import { copyOfMod, writeModFile, type Mod } from '../model';
import { dialogTitle } from './dialog_title';
import { MOD_FILE_FILTER, pickSaveFile, writeFileBytes } from './host';

/** Why a mod is not saved: its file could not be loaded again. */
export const NO_PACKAGE_MESSAGE =
	'This mod has research entries but no packages, and a mod file without packages cannot be loaded again.' +
	'<br>Please add a package first, then save.';

/**
 * Asks the user where to save (the dialog's title names the mod on one short line), starting at
 * `suggestedFile` if given, and writes the mod there as UTF-8. Resolves with a copy of the mod as
 * written and the path, or null when the dialog was cancelled. The mod is taken when the dialog
 * answers, so edits made meanwhile are saved too. Rejects with the host's error text.
 */
export async function saveModFile(mod: Mod, suggestedFile?: string): Promise<{ written: Mod; path: string } | null> {
	const title = dialogTitle(`Save ${mod.meta.name} ${mod.meta.version}`);
	const path = await pickSaveFile(title, [MOD_FILE_FILTER], suggestedFile);
	if (path === null) return null;
	const written = copyOfMod(mod);
	await writeFileBytes(path, new TextEncoder().encode(writeModFile(written)));
	return { written, path };
}
