// The held mod and everything about it that outlives a screen: the store the screens hand it
// through, its saved state, saving it, and the calls the host makes about it. One per page, made
// by the root frame. Every change of the mod passes through `publish`, and every save through
// `save`: an edit history, a recovery copy or a check that follows the mod hooks in there.
// While the mod has unsaved changes, a recovery copy of it is kept; the recovery copies left from
// before are offered once per page.
import { derived, get, writable, type Readable } from 'svelte/store';
import { writesReadably, type Mod, type ModProblem, type RecoveryCopy } from '../model';
import { CheckedProblems } from './checked_problems';
import { EditHistory, type HistoryOffer, type StepMoved, type StepName } from './edit_history';
import { HandedFiles, type FileOpener } from './handed_files';
import { failureText } from './host';
import { ModChanges } from './mod_changes';
import { fileNameOf, suggestedSaveFile } from './mod_file_name';
import { navigate } from './navigation';
import type { FkPage } from './page_calls';
import { RecoveryOffers } from './recovery_offers';
import { RecoveryWriter } from './recovery_writer';
import { NO_PACKAGE_MESSAGE, saveModFile, type SaveDestination } from './save_mod_file';
import type { ModStore } from './store';
import { windowTitle } from './window_title';

/** Why a save wrote nothing: refused before its dialog (markup), or failed (plain text). */
export type SaveProblem = { kind: 'refused'; message: string } | { kind: 'failed'; text: string };

/** What the editor, while shown, tells the session and does for it. */
export interface EditorLink {
	/** An open form holds edits that the mod does not have yet. */
	formChanged(): boolean;
	/** Confirms the open form through its own checks; false when one refused (its message shows). */
	confirmForm(): Promise<boolean>;
	showSaveProblem(problem: SaveProblem): void;
	/** The mod was just written to the file of this name. */
	showSaved(fileName: string): void;
	/** Asks, as a load does, before unsaved changes are dropped; true to drop them. */
	askToDiscard(name: string, action: string): Promise<boolean>;
}

/** What the question before dropping changes says a load does. */
export const LOADING_ANOTHER_MOD = 'Loading another mod';

/** The file the held mod was loaded from or last saved to, and whether the host lets the page
 *  write it without a dialog: a file loaded or saved in this run, not one a recovery copy names. */
interface HeldFile {
	path: string | null;
	granted: boolean;
}

export class ModSession {
	readonly store: ModStore;
	readonly #checked: CheckedProblems;
	/** The window's title for the held mod. */
	readonly title: Readable<string>;
	readonly #changes: ModChanges;
	readonly #history = new EditHistory();
	readonly #handedFiles = new HandedFiles();
	readonly #closingSave = writable(false);
	/** Saves for closing that run now: a second close question can start one before the first ends. */
	#closingSaves = 0;
	#editor: EditorLink | undefined;
	/** A save's problem that no editor was shown to tell. */
	#untold: SaveProblem | undefined;
	#saving: Promise<boolean> | undefined;
	readonly #file = writable<HeldFile>({ path: null, granted: false });
	readonly #recovery = new RecoveryWriter(() => this.#recoveryCopy());
	/** The recovery copies offered since the page started. */
	readonly recoveryOffers = new RecoveryOffers();

	/** `held` counts as loaded. */
	constructor(held?: Mod) {
		this.store = writable(held);
		this.#checked = new CheckedProblems(this.store);
		this.#changes = new ModChanges(this.store);
		this.#history.reset(held);
		this.title = derived([this.store, this.#changes.unsaved, this.#file], ([mod, unsaved, file]) =>
			windowTitle(mod && { name: mod.meta.name, file: file.path, unsaved })
		);
		// After the changes' own subscriber: it has told whether the mod is unsaved.
		this.store.subscribe(() => {
			if (get(this.#changes.unsaved)) this.#recovery.changed();
			else void this.#recovery.clear();
		});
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

	/** Puts a mod just loaded (from `file`) or created into the store, as unchanged. */
	hold(mod: Mod, file: string | null = null): void {
		this.#file.set({ path: file, granted: file !== null });
		this.#history.reset(mod);
		this.#changes.hold(mod);
	}

	/** Puts a mod restored from its recovery copy into the store, with nothing of it saved; the
	 *  save dialog starts at the file it came from (which this run has not been let write yet), and
	 *  its copy stays until it is saved or discarded. */
	holdRecovered({ mod, file }: RecoveryCopy): void {
		this.#file.set({ path: file, granted: false });
		this.#recovery.adopt();
		this.#history.reset(mod);
		this.#changes.holdUnsaved(mod);
	}

	#recoveryCopy(): RecoveryCopy | undefined {
		const mod = get(this.store);
		if (!mod || !get(this.#changes.unsaved)) return undefined;
		return { mod, time: Date.now(), file: get(this.#file).path };
	}

	/** Tells every screen that the held mod changed in place, and takes the change as a step of
	 *  its edit history (see `EditHistory.record`); returns the step's id. */
	publish(mod: Mod, step?: StepName, completes?: number): number | undefined {
		const id = this.#history.record(mod, step, completes);
		this.store.set(mod);
		return id;
	}

	/** The problems of the held mod, found once per publish, after the frame that shows it, while
	 *  a screen shows them. */
	get problems(): Readable<readonly ModProblem[]> {
		return this.#checked.problems;
	}

	/** True while `problems` do not yet follow the mod as last published. */
	get checking(): Readable<boolean> {
		return this.#checked.checking;
	}

	/** Resolves once `problems` follow the mod as last published. */
	problemsFollowed(): Promise<void> {
		return this.#checked.followed();
	}

	/** What Undo and Redo would do to the held mod. */
	get history(): Readable<HistoryOffer> {
		return this.#history.offer;
	}

	/** Takes the last step back and publishes the mod; the name of the package it leaves there. */
	undo(): StepMoved | undefined {
		return this.#step((mod) => this.#history.undo(mod));
	}

	/** Puts the step last taken back into the mod again and publishes it. */
	redo(): StepMoved | undefined {
		return this.#step((mod) => this.#history.redo(mod));
	}

	/** The step of this id is in the mod (taken, not taken back). */
	stepDone(id: number): boolean {
		return this.#history.isDone(id);
	}

	/** The id of the step Undo would take back. */
	lastStep(): number | undefined {
		return this.#history.lastDone();
	}

	#step(move: (mod: Mod) => StepMoved | undefined): StepMoved | undefined {
		const mod = get(this.store);
		const moved = mod && move(mod);
		if (mod && moved) this.store.set(mod);
		return moved;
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

	/** The save flow: to the held mod's file at once where the host lets the page write it, else
	 *  where the user chooses. Asked again while a save runs, it gives the run in progress. Resolves
	 *  true once the file is written, false when it was refused, cancelled or failed. */
	save(): Promise<boolean> {
		return this.#saveRun(false);
	}

	/** The save flow through the save dialog, whatever file the mod has. */
	saveAs(): Promise<boolean> {
		return this.#saveRun(true);
	}

	#saveRun(choose: boolean): Promise<boolean> {
		this.#saving ??= this.#saveOnce(choose).finally(() => (this.#saving = undefined));
		return this.#saving;
	}

	#destination(mod: Mod, choose: boolean): SaveDestination {
		const { path, granted } = get(this.#file);
		if (path !== null && granted && !choose) return { file: path };
		return { suggested: suggestedSaveFile(mod.meta.name, path) };
	}

	async #saveOnce(choose: boolean): Promise<boolean> {
		const mod = get(this.store);
		if (!mod) return false;
		if (!writesReadably(mod)) return this.#tell({ kind: 'refused', message: NO_PACKAGE_MESSAGE });
		try {
			const saved = await saveModFile(mod, this.#destination(mod, choose));
			if (saved === null) return false;
			this.#changes.markSaved(mod, saved.written);
			if (get(this.store) === mod) {
				this.#file.set({ path: saved.path, granted: true });
				this.#editor?.showSaved(fileNameOf(saved.path));
			}
			// Gone before the save counts as done: the window may close at once.
			if (!get(this.#changes.unsaved)) await this.#recovery.clear();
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
		this.#closingSave.set(++this.#closingSaves > 0);
		try {
			if (this.#editor && !(await this.#editor.confirmForm())) return false;
			await this.#saving;
			if (this.unsavedModName() !== null) await this.save();
			return this.unsavedModName() === null;
		} finally {
			this.#closingSave.set(--this.#closingSaves > 0);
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

