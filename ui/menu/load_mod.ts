// The main menu's load flow: the user picks a mod file, the host reads it, the reader parses it.
import { failureText, MOD_FILE_FILTER, pickOpenFile, readFileText } from '../frame/host';
import { readModFile, type Mod } from '../model';

export const EMPTY_FILE_MESSAGE = 'Given file is empty.';
export const INVALID_FILE_MESSAGE = 'Given mod file is empty or invalid.';

export type LoadResult =
	| { kind: 'cancelled' }
	| { kind: 'loaded'; mod: Mod; path: string }
	| { kind: 'failed'; message: string };

/** Reads a mod file: the one the desktop handed over (`handedPath`, which the host has already
 *  allowed), or else the one the user picks in the open dialog. A host refusal comes back as the
 *  host's own text. */
export async function loadModFile(handedPath?: string): Promise<LoadResult> {
	try {
		const path = handedPath ?? (await pickOpenFile([MOD_FILE_FILTER]));
		if (!path) return { kind: 'cancelled' };
		const text = await readFileText(path);
		if (text === '') return { kind: 'failed', message: EMPTY_FILE_MESSAGE };
		// Only line feeds split: a carriage return stays at the end of its line for the reader.
		const mod = readModFile(text.split('\n'));
		if (!mod) return { kind: 'failed', message: INVALID_FILE_MESSAGE };
		return { kind: 'loaded', mod, path };
	} catch (failure) {
		return { kind: 'failed', message: failureText(failure) };
	}
}
