import { MOD_FILE_FILTER, pickSaveFile, writeFileBytes } from '../frame/host';
import { writeModFile, type Mod } from '../model';

/**
 * Asks the user where to save and writes the mod there as UTF-8; does nothing when the dialog is
 * cancelled. The text is taken when the dialog answers, so edits made meanwhile are saved too.
 * Rejects with the host's error text.
 */
export async function saveModFile(mod: Mod): Promise<void> {
	const path = await pickSaveFile(`Save ${mod.meta.name} ${mod.meta.version}`, [MOD_FILE_FILTER]);
	if (path === null) return;
	await writeFileBytes(path, new TextEncoder().encode(writeModFile(mod)));
}
