// The window's title names the held mod as desktop editors name a document: its file (or, before
// it has one, the mod's name), marked with "*" while it has unsaved changes, then the program.
import type { Readable } from 'svelte/store';
import { failureText, setWindowTitle } from './host';
import { fileNameOf } from './mod_file_name';

export const PROGRAM_NAME = 'FK Mod Tool';

/** What the title tells of the held mod. */
export interface TitledMod {
	name: string;
	/** The file it was loaded from or last saved to. */
	file: string | null;
	unsaved: boolean;
}

export function windowTitle(held: TitledMod | undefined): string {
	if (!held) return PROGRAM_NAME;
	const shown = held.file === null ? held.name : fileNameOf(held.file);
	return `${held.unsaved ? '*' : ''}${shown} \u2022 ${PROGRAM_NAME}`;
}

/** Has the host show each new title; returns the function that stops it. A title the host cannot
 *  show leaves a line on the console and nothing else. */
export function showWindowTitle(title: Readable<string>): () => void {
	return title.subscribe((text) => {
		setWindowTitle(text).catch((failure: unknown) => console.warn(`the window title: ${failureText(failure)}`));
	});
}
