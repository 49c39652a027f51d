// Files that the desktop hands to the page: the file named on the command line and files dropped
// onto the window. The main menu runs its load flow on the file, whichever screen was showing.
import { navigate } from './navigation';

/** A file to load, and how many more were dropped with it (those are not loaded). */
export interface HandedFile {
	path: string;
	othersDropped: number;
	/** The user already agreed to drop the held mod's unsaved changes for it. */
	discardAgreed: boolean;
}

/** Runs the load flow on a handed file; settles when the flow has ended. */
export type FileOpener = (file: HandedFile) => Promise<void>;

export class HandedFiles {
	#opener: FileOpener | undefined;
	#waiting: { file: HandedFile; done: () => void } | undefined;

	/** Hands the file to the main menu, moving there first from another screen. */
	open(file: HandedFile): Promise<void> {
		if (this.#opener) return this.#opener(file);
		this.#waiting?.done(); // a newer file replaces one that no menu has taken yet
		return new Promise((done) => {
			this.#waiting = { file, done };
			if (location.pathname !== '/') navigate('/');
		});
	}

	/** The main menu takes handed files while it is shown: the one waiting, then each new one.
	 *  Returns the function that stops taking them. */
	take(open: FileOpener): () => void {
		this.#opener = open;
		const pending = this.#waiting;
		this.#waiting = undefined;
		if (pending) void open(pending.file).finally(pending.done);
		return () => {
			if (this.#opener === open) this.#opener = undefined;
		};
	}
}
