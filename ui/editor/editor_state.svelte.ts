// The editor screen's own work: which view fills the main area (with the forms' hand-over), the
// package table's rows, order and filter, the last deletion, and what the screen shows about saving. It
// lives as long as the screen. It changes the held mod in place and has the session publish and
// save it; the forms and the preview report to it.
import { tick } from 'svelte';
import { fromStore } from 'svelte/store';
import type { HistoryOffer, StepMoved } from '../frame/edit_history';
import type { FormDraft } from '../frame/form_draft';
import type { ModSession, SaveProblem } from '../frame/mod_session';
import {
	NEW_PACKAGE_DEFAULTS,
	nameOfCopy,
	needsResearch,
	packagesAlike,
	removePackage,
	replacePackage,
	researchToEdit,
	restorePackage,
	type Mod,
	type ModMeta,
	type ModProblem,
	type ProblemRecord,
	type OwnResearch,
	type PackageEntry,
	type RemovedPackage,
	type ResearchEntry
} from '../model';
import { TABLE_VIEW, type EditorView } from './editor_view';
import type { EditContext } from './package/edit_context';
import { PACKAGE_MESSAGES } from './package/package_messages';
import { packageNameRefusal } from './package/package_name_checks';
import { applySettings } from './settings/save_settings';
import { problemsByPackageName, type PackageProblems } from './table/row_problems';
import { filterRows, type ShownRows } from './table/table_filter';
import { sortRows, type SortField, type SortKey } from './table/table_sort';

/** How long the note that a save has written the file stays. */
export const SAVED_NOTE_MS = 3000;

/** How long a deleted package can be restored. */
export const UNDO_PERIOD_MS = 10000;

/** A question before unsaved changes are dropped, and how to answer it. */
export interface DiscardAsked {
	name: string;
	action: string;
	answer: (discard: boolean) => void;
}

export class EditorState {
	view = $state.raw<EditorView>(TABLE_VIEW);
	/** The last failed save's text; it stays until the screen is left. */
	saveError = $state('');
	/** The file a save has just written, for a short note; a new record for every save. */
	savedNote = $state.raw<{ fileName: string }>();
	/** HTML shown in the notification overlay: why a form's copies or a save were refused. */
	notification = $state('');
	question = $state.raw<DiscardAsked>();
	/** What the table shows, in table order: copies, never the mod's own records. */
	rows = $state.raw<PackageEntry[]>([]);
	/** The table's copy of each of the mod's records: a record that still reads as its copy keeps
	 *  it, so that a change redraws only the rows it touched. */
	readonly #rowCopies = new WeakMap<PackageEntry, PackageEntry>();
	sortKey = $state<SortKey>('default');
	descending = $state(false);
	/** The text the table's rows are filtered by; empty shows them all. */
	filter = $state('');
	removal = $state.raw<RemovedPackage>();
	/** Packages changed while the filter stands (added, stored, restored, or brought back by Undo
	 *  or Redo), by name: they stay in sight until the filter changes, matching or not. */
	#shownAnyway = $state.raw<readonly string[]>([]);
	/** The rows the filter lets through, each with its place in the whole table. */
	readonly shown: ShownRows = $derived(filterRows(this.rows, this.filter, this.#shownAnyway));

	readonly #session: ModSession;
	// Every publish of the store is seen, even of the very record already there, so that
	// whatever shows the mod redraws after an in-place change.
	readonly #mod: { current: Mod | undefined };
	readonly #unsaved: { current: boolean };
	readonly #history: { current: HistoryOffer };
	readonly #problems: { current: readonly ModProblem[] };
	readonly #checking: { current: boolean };
	readonly #detach: () => void;
	/** The open form's edits, as the form reported them. */
	#form: FormDraft | undefined;
	#savedScroll = 0;
	#removalTimer: ReturnType<typeof setTimeout> | undefined;
	#savedNoteTimer: ReturnType<typeof setTimeout> | undefined;
	/** The history's step of the deletion the removal record stands for. */
	#removalStep: number | undefined;
	/** The history's step of the package added and open in the package form: confirming the form
	 *  completes it. */
	#addedStep: number | undefined;

	constructor(session: ModSession) {
		this.#session = session;
		this.#mod = fromStore(session.store);
		this.#unsaved = fromStore(session.unsaved);
		this.#history = fromStore(session.history);
		this.#problems = fromStore(session.problems);
		this.#checking = fromStore(session.checking);
		if (this.#mod.current) this.rows = this.#copyPackages(this.#mod.current);
		this.#detach = session.attachEditor({
			formChanged: () => this.#form?.changed() ?? false,
			confirmForm: () => this.#confirmForm(),
			showSaveProblem: (problem) => this.#showSaveProblem(problem),
			showSaved: (fileName) => this.#showSaved(fileName),
			askToDiscard: (name, action) => this.#askToDiscard(name, action)
		});
	}

	get mod(): Mod | undefined {
		return this.#mod.current;
	}

	/** The mod differs from what was last loaded, created or saved. */
	get unsaved(): boolean {
		return this.#unsaved.current;
	}

	/** What Undo and Redo would take back and put back. */
	get history(): HistoryOffer {
		return this.#history.current;
	}

	/** What the mod check finds in the mod as last published. */
	get problems(): readonly ModProblem[] {
		return this.#problems.current;
	}

	/** The check is under way: `problems` are those of the mod before its last change. */
	get checking(): boolean {
		return this.#checking.current;
	}

	/** The problems of the package each table row stands for, by name. */
	readonly rowProblems: ReadonlyMap<string, PackageProblems> = $derived(problemsByPackageName(this.problems));

	/** Stops the undo period and leaves the session; the screen is being left. */
	dispose(): void {
		clearTimeout(this.#removalTimer);
		clearTimeout(this.#savedNoteTimer);
		this.#detach();
	}

	sortBy(key: SortField): void {
		if (key === this.sortKey) {
			this.descending = !this.descending;
		} else {
			this.sortKey = key;
			this.descending = false;
		}
		this.rows = sortRows(this.rows, key, this.descending);
	}

	setFilter(text: string): void {
		this.filter = text;
		this.#shownAnyway = [];
	}

	#keepInSight(name: string): void {
		if (this.filter !== '' && !this.#shownAnyway.includes(name)) this.#shownAnyway = [...this.#shownAnyway, name];
	}

	/** Copies of the mod's packages, in the current order of the table. */
	refreshTable(): void {
		const fresh = this.#copyPackages(this.#current());
		this.rows = this.sortKey === 'default' ? fresh : sortRows(fresh, this.sortKey, this.descending);
	}

	/** Copies of the mod's packages, in mod order; every field is a plain value. */
	#copyPackages(mod: Mod): PackageEntry[] {
		return mod.packages.map((pckg) => {
			const known = this.#rowCopies.get(pckg);
			if (known && packagesAlike(known, pckg)) return known;
			const copy = { ...pckg };
			this.#rowCopies.set(pckg, copy);
			return copy;
		});
	}

	/** Opens the first package of the mod that bears this name in the package editor. */
	openPackage(name: string): void {
		this.#openPackageAt(this.#current().packages.findIndex((pckg) => pckg.name === name));
	}

	// A later package of a shared name has no research entry of its own: its name finds the first
	// one's, which it must not take over.
	#openPackageAt(modIndex: number): void {
		const mod = this.#current();
		const pckg = mod.packages[modIndex];
		if (!pckg) return;
		const first = mod.packages.findIndex((other) => other.name === pckg.name) === modIndex;
		if (first) this.#openAt(modIndex, researchToEdit(mod, pckg));
		else this.#openAt(modIndex, undefined, null);
	}

	#openAt(modIndex: number, research: ResearchEntry | undefined, ownResearch?: OwnResearch): void {
		const pckg = this.#current().packages[modIndex];
		this.#savedScroll = window.scrollY;
		this.#show({ kind: 'package', edit: { modIndex, pckg: { ...pckg }, research: research && { ...research }, ownResearch } });
	}

	/** Opens the package form on a copy of the first package of this name and of its research
	 *  entry, its pin count raised to the next free name, to be stored at the end of the list. The
	 *  mod has nothing of it until the form is confirmed. */
	duplicatePackage(name: string): void {
		const mod = this.#current();
		const original = mod.packages.find((pckg) => pckg.name === name);
		if (!original) return;
		const research = researchToEdit(mod, original);
		const pckg = { ...original, name: nameOfCopy(mod, name) ?? name };
		this.#savedScroll = window.scrollY;
		this.#show({
			kind: 'package',
			edit: { modIndex: mod.packages.length, pckg, research: research && { ...research }, ownResearch: null },
			firstField: 'pins'
		});
	}

	/** Appends a default package and opens it; it stays in the mod even if the editor is cancelled. */
	addPackage(): void {
		const mod = this.#current();
		mod.packages.push({ ...NEW_PACKAGE_DEFAULTS });
		const step = this.#session.publish(mod, { kind: 'addition', name: NEW_PACKAGE_DEFAULTS.name });
		this.#keepInSight(NEW_PACKAGE_DEFAULTS.name);
		this.refreshTable();
		this.openPackage(NEW_PACKAGE_DEFAULTS.name);
		this.#addedStep = step;
	}

	deleteRow(rowIndex: number): void {
		const mod = this.#current();
		const removed = removePackage(mod, this.rows[rowIndex]);
		if (!removed) return;
		this.rows = this.rows.filter((_, index) => index !== rowIndex);
		this.removal = removed;
		clearTimeout(this.#removalTimer);
		this.#removalTimer = setTimeout(() => {
			this.removal = undefined;
		}, UNDO_PERIOD_MS);
		this.#removalStep = this.#session.publish(mod, { kind: 'deletion', name: removed.pckg.name });
	}

	/** Restores the last deleted package. When its name was taken meanwhile it comes back all the
	 *  same, opened in the package editor with the in-mod name message, for the user to rename. */
	undo(): void {
		const removal = this.removal;
		if (!removal) return;
		const mod = this.#current();
		const nameTaken = mod.packages.some((pckg) => pckg.name === removal.pckg.name);
		const place = restorePackage(mod, removal);
		this.#session.publish(mod, { kind: 'restoration', name: removal.pckg.name });
		this.#keepInSight(removal.pckg.name);
		this.refreshTable();
		this.#endRemoval();
		if (!nameTaken) return;
		// The name finds the other package's research entry: the restored one keeps its own.
		this.#openAt(place.index, needsResearch(removal.pckg) ? place.research?.res : undefined, place.research ?? null);
		this.notification = PACKAGE_MESSAGES.duplicateInMod;
	}

	/** Takes the history's last step back; returns the package it leaves in the mod, to show. The
	 *  deletion the undo bar offers goes with it, exactly as it was: the bar has nothing left to do. */
	stepBack(): string | undefined {
		return this.#moveInHistory(this.#session.undo());
	}

	/** Puts the step last taken back into the mod again; returns the package to show. */
	stepForth(): string | undefined {
		return this.#moveInHistory(this.#session.redo());
	}

	#moveInHistory(moved: StepMoved | undefined): string | undefined {
		if (!moved) return undefined;
		if (this.view.kind !== 'table') this.#show(TABLE_VIEW);
		this.refreshTable();
		if (this.#removalStep !== undefined && !this.#session.stepDone(this.#removalStep)) this.#endRemoval();
		if (moved.packageName !== undefined) this.#keepInSight(moved.packageName);
		return moved.packageName;
	}

	#endRemoval(): void {
		this.removal = undefined;
		clearTimeout(this.#removalTimer);
	}

	/** The open form reports its edits. */
	trackForm(draft: FormDraft): void {
		this.#form = draft;
	}

	/** Why the mod or the base game refuses a name for the package being edited. */
	nameRefusal(name: string): string | undefined {
		const modIndex = this.view.kind === 'package' ? this.view.edit.modIndex : -1;
		return packageNameRefusal(this.#current(), modIndex, name);
	}

	/** Closes either form and, once the table is back, scrolls to where the package editor was opened. */
	async returnToTable(): Promise<void> {
		this.#show(TABLE_VIEW);
		this.notification = '';
		await tick();
		window.scrollTo({ top: this.#savedScroll });
	}

	/** Stores the package form's checked copies into the mod (a copy at the end of the list) and
	 *  shows the table with the change. */
	async storePackage(edited: EditContext): Promise<void> {
		const mod = this.#current();
		const adding = this.#addedStep !== undefined || edited.modIndex === mod.packages.length;
		replacePackage(mod, edited.modIndex, edited.pckg, edited.research, edited.ownResearch);
		this.#session.publish(mod, { kind: adding ? 'addition' : 'edit', name: edited.pckg.name }, this.#addedStep);
		this.#keepInSight(edited.pckg.name);
		this.refreshTable();
		await this.returnToTable();
	}

	/** Puts the settings form's cleaned copy into the mod's header, unless it is unacceptable, and
	 *  closes the form either way. */
	async storeSettings(meta: ModMeta, appVersion: string): Promise<void> {
		const mod = this.#current();
		if (applySettings(mod, meta, appVersion)) this.#session.publish(mod, { kind: 'settings' });
		await this.returnToTable();
	}

	togglePreview(): void {
		this.#show(this.view.kind === 'preview' ? TABLE_VIEW : { kind: 'preview' });
	}

	toggleCheck(): void {
		this.#show(this.view.kind === 'check' ? TABLE_VIEW : { kind: 'check' });
	}

	/** The preview's or the check's own close button. */
	closeView(): void {
		this.#show(TABLE_VIEW);
	}

	/** Takes the user to where a problem of the mod check is fixed: the package form, the settings
	 *  form or the package's box in the preview; a research entry of no package is removed. The
	 *  check follows a change a frame later: a problem of a record that has since moved or gone
	 *  leads nowhere. Resolves once the problems follow the mod. */
	fixProblem({ fix, record }: ModProblem): Promise<void> {
		if (record.kind === 'header') this.#showSettings();
		else if (this.#stillThere(record)) {
			if (record.kind === 'research') this.#removeResearch(record.index);
			else if (fix === 'showBox') this.#show({ kind: 'preview', box: record.index });
			else this.#openPackageAt(record.index);
		}
		return this.#session.problemsFollowed();
	}

	/** The record is where the check found it, under the same name. */
	#stillThere(record: Exclude<ProblemRecord, { kind: 'header' }>): boolean {
		const mod = this.#current();
		const list = record.kind === 'package' ? mod.packages : mod.research;
		return list?.[record.index]?.name === record.name;
	}

	// One publish: an edit history takes the removal as one step.
	#removeResearch(index: number): void {
		const mod = this.#current();
		mod.research?.splice(index, 1);
		this.#session.publish(mod);
	}

	/** Opens the settings form on a fresh copy of the header, or closes it dropping its edits. */
	toggleSettings(): void {
		if (this.view.kind === 'settings') this.#show(TABLE_VIEW);
		else this.#showSettings();
	}

	#showSettings(): void {
		this.#show({ kind: 'settings', copy: { ...this.#current().meta } });
	}

	/** The session's save flow, to the mod's file where it has one. Resolves true once the file is
	 *  written. */
	save(): Promise<boolean> {
		return this.#session.save();
	}

	/** The session's save flow through the save dialog. */
	saveAs(): Promise<boolean> {
		return this.#session.saveAs();
	}

	#show(view: EditorView): void {
		this.#form = undefined; // a form that opens reports its own
		this.#addedStep = undefined;
		this.view = view;
	}

	async #confirmForm(): Promise<boolean> {
		if (!this.#form?.changed()) return true;
		return this.#form.confirm();
	}

	#showSaved(fileName: string): void {
		this.savedNote = { fileName };
		clearTimeout(this.#savedNoteTimer);
		this.#savedNoteTimer = setTimeout(() => (this.savedNote = undefined), SAVED_NOTE_MS);
	}

	#showSaveProblem(problem: SaveProblem): void {
		if (problem.kind === 'refused') this.notification = problem.message;
		else this.saveError = problem.text;
	}

	#askToDiscard(name: string, action: string): Promise<boolean> {
		return new Promise((resolve) => {
			this.question = {
				name,
				action,
				answer: (discard) => {
					this.question = undefined;
					resolve(discard);
				}
			};
		});
	}

	// The actions above are only offered while a mod is loaded.
	#current(): Mod {
		const mod = this.#mod.current;
		if (!mod) throw new Error('the editor has no mod');
		return mod;
	}
}
