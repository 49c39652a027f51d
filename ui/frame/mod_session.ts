// The held mod and everything about it that outlives a screen: the store the screens hand it
// through, its saved state, saving it, and the calls the host makes about it. One per page, made
// by the root frame. Every change of the mod passes through `publish`, and every save through
// `save`: an edit history, a recovery copy or a check that follows the mod hooks in there.
import { derived, get, writable, type Readable } from 'svelte/store';
import { checkMod, writesReadably, type Mod, type ModProblem } from '../model';
import { HandedFiles, type FileOpener } from './handed_files';
import { failureText } from './host';
import { ModChanges } from './mod_changes';
import { navigate } from './navigation';
import type { FkPage } from './page_calls';
import { NO_PACKAGE_MESSAGE, saveModFile } from './save_mod_file';
import type { ModStore } from './store';

/** Why a save wrote nothing: refused before its dialog (markup), or failed (plain text). */
export type SaveProblem = { kind: 'refused'; message: string } | { kind: 'failed'; text: string };

/** What the editor, while shown, tells the session and does for it. */
export interface EditorLink {
	/** An open form holds edits that the mod does not have yet. */
	formChanged(): boolean;
	/** Confirms the open form through its own checks; false when one refused (its message shows). */
	confirmForm(): Promise<boolean>;
	showSaveProblem(problem: SaveProblem): void;
	/** Asks, as a load does, before unsaved changes are dropped; true to drop them. */
	askToDiscard(name: string, action: string): Promise<boolean>;
}

/** What the question before dropping changes says a load does. */
export const LOADING_ANOTHER_MOD = 'Loading another mod';

export class ModSession {
	readonly store: ModStore;
	/** The problems of the held mod, found once per publish while a screen shows them. */
	readonly problems: Readable<readonly ModProblem[]>;
	readonly #changes: ModChanges;
	readonly #handedFiles = new HandedFiles();
	readonly #closingSave = writable(false);
	#editor: EditorLink | undefined;
	/** A save's problem that no editor was shown to tell. */
	#untold: SaveProblem | undefined;
	#saving: Promise<boolean> | undefined;

	/** `held` counts as loaded. */
	constructor(held?: Mod) {
		this.store = writable(held);
		this.problems = derived(this.store, (mod) => (mod ? checkMod(mod) : []));
		this.#changes = new ModChanges(this.store);
	}

	/** The mod has changes that no file holds (an open form's edits are not the mod's yet). */
	get unsaved(): Readable<boolean> {
		return this.#changes.unsaved;
	}

	/** True while a save asked for by the closing window runs: the page then takes no input. */
	get closingSave(): Readable<boolean> {
		return { subscribe: this.#closingSave.subscribe };
	}

	/** The held mod's name while its changes or an open form's edits are unsaved, else null. */
	unsavedModName(): string | null {
		if (this.#changes.unsavedModName() !== null || this.#editor?.formChanged()) {
			return get(this.store)?.meta.name ?? null;
		}
		return null;
	}

	/** Puts a mod just loaded or created into the store, as unchanged. */
	hold(mod: Mod): void {
		this.#changes.hold(mod);
	}

	/** Tells every screen that the held mod changed in place. */
	publish(mod: Mod): void {
		this.store.set(mod);
	}

	/** The editor being shown; returns the function that detaches it. */
	attachEditor(editor: EditorLink): () => void {
		this.#editor = editor;
		const untold = this.#untold;
		this.#untold = undefined;
		if (untold) editor.showSaveProblem(untold);
		return () => {
			if (this.#editor === editor) this.#editor = undefined;
		};
	}

	/** The save flow; asked again while it runs, it gives the run in progress. Resolves true once
	 *  the file is written, false when it was refused, cancelled or failed. */
	save(): Promise<boolean> {
		this.#saving ??= this.#saveOnce().finally(() => (this.#saving = undefined));
		return this.#saving;
	}

	async #saveOnce(): Promise<boolean> {
		const mod = get(this.store);
		if (!mod) return false;
		if (!writesReadably(mod)) return this.#tell({ kind: 'refused', message: NO_PACKAGE_MESSAGE });
		try {
			const written = await saveModFile(mod);
			if (written === null) return false;
			this.#changes.markSaved(mod, written);
			return true;
		} catch (failure) {
			return this.#tell({ kind: 'failed', text: failureText(failure) });
		}
	}

	/** Shows the problem in the editor, moving there first from another screen. */
	#tell(problem: SaveProblem): false {
		if (this.#editor) {
			this.#editor.showSaveProblem(problem);
		} else {
			this.#untold = problem;
			navigate('/edit');
		}
		return false;
	}

	/** Confirms an open form, lets a save already running end (its copy may predate later edits),
	 *  then saves what is still unsaved. The page takes no input meanwhile. */
	async saveBeforeClose(): Promise<boolean> {
		if (this.unsavedModName() === null) return true;
		this.#closingSave.set(true);
		try {
			if (this.#editor && !(await this.#editor.confirmForm())) return false;
			await this.#saving;
			if (this.unsavedModName() !== null) await this.save();
			return this.unsavedModName() === null;
		} finally {
			this.#closingSave.set(false);
		}
	}

	/** A file from the desktop goes to the main menu's load flow. Edits in an open form are asked
	 *  about before the editor is left, and the load then asks no second time. */
	async openFile(path: string, othersDropped: number): Promise<void> {
		let discardAgreed = false;
		if (this.#editor?.formChanged()) {
			discardAgreed = await this.#editor.askToDiscard(this.unsavedModName() ?? '', LOADING_ANOTHER_MOD);
			if (!discardAgreed) return;
		}
		return this.#handedFiles.open({ path, othersDropped, discardAgreed });
	}

	/** The main menu takes handed files while it is shown; returns the function that stops it. */
	takeHandedFiles(open: FileOpener): () => void {
		return this.#handedFiles.take(open);
	}

	/** True at once when nothing unsaved would be dropped, else what `ask` answers. */
	mayDiscard(action: string, ask: (name: string, action: string) => Promise<boolean>): Promise<boolean> {
		const name = this.unsavedModName();
		return name === null ? Promise.resolve(true) : ask(name, action);
	}

	pageCalls(): FkPage {
		return {
			unsavedModName: () => this.unsavedModName(),
			saveBeforeClose: () => this.saveBeforeClose(),
			openFile: (path, othersDropped) => this.openFile(path, othersDropped)
		};
	}
}

