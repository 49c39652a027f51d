import { pickSaveFile, writeFileBytes, type FileFilter } from '../frame/host';
import { writeModFile, type Mod } from '../model';

const MOD_FILE_FILTER: FileFilter = { name: 'Mod file', extensions: ['fkmod'] };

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

/** The text to show for a failed save: the host's error text, or the message of an error raised here. */
export function failureText(failure: unknown): string {
	return failure instanceof Error ? failure.message : String(failure);
}
