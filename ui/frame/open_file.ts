// Files that the desktop hands to the page: the file named on the command line and files dropped
// onto the window. The host calls window.fkPage.openFile; the main menu runs its load flow on the
// file, whichever screen was showing.
import { navigate } from './navigation';
import { addPageCalls } from './page_entry';

/** A file to load, and how many more were dropped with it (those are not loaded). */
export interface HandedFile {
	path: string;
	othersDropped: number;
}

/** Runs the load flow on a handed file; settles when the flow has ended. */
export type FileOpener = (file: HandedFile) => Promise<void>;

let opener: FileOpener | undefined;
let waiting: { file: HandedFile; done: () => void } | undefined;

/** fkPage.openFile: hands the file to the main menu, moving there first from another screen. */
export function openFile(path: string, othersDropped: number): Promise<void> {
	const file = { path, othersDropped };
	if (opener) return opener(file);
	waiting?.done(); // a newer file replaces one that no menu has taken yet
	return new Promise((done) => {
		waiting = { file, done };
		if (location.pathname !== '/') navigate('/');
	});
}

/** The main menu takes handed files while it is shown: the one waiting, then each new one.
 *  Returns the function that stops taking them. */
export function takeHandedFiles(open: FileOpener): () => void {
	opener = open;
	const pending = waiting;
	waiting = undefined;
	if (pending) void open(pending.file).finally(pending.done);
	return () => {
		if (opener === open) opener = undefined;
	};
}

/** Installs window.fkPage.openFile, beside whatever else fkPage offers, and tells a host that
 *  waits for it. */
export function installOpenFile(): void {
	addPageCalls({ openFile });
	window.dispatchEvent(new Event('fkpageready'));
}
