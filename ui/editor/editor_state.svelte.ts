// The editor screen's own state: which view fills the main area, the package table's rows and
// order, the hand-over to the package and settings forms, the last deletion and the save error.
// It lives as long as the screen and is the only code that changes the mod (shared through the
// store, changed in place) and publishes it; the forms and the preview report to it.
import { tick } from 'svelte';
import { fromStore } from 'svelte/store';
import { failureText } from '../frame/host';
import { modChanges, type ModChanges } from '../frame/mod_changes';
import type { ModStore } from '../frame/store';
import {
	NEW_PACKAGE_DEFAULTS,
	needsResearch,
	removePackage,
	researchToEdit,
	restorePackage,
	writesReadably,
	type Mod,
	type ModMeta,
	type OwnResearch,
	type PackageEntry,
	type RemovedPackage,
	type ResearchEntry
} from '../model';
import type { EditContext } from './package/edit_context';
import { PACKAGE_MESSAGES } from './package/package_messages';
import { savePackage } from './package/save_package';
import { NO_PACKAGE_MESSAGE, saveModFile } from './save_mod_file';
import { applySettings } from './settings/save_settings';
import { sortRows, type SortField, type SortKey } from './table/table_sort';

/** Fresh copies of the mod's packages, in mod order; every field is a plain value. */
function copyPackages(mod: Mod): PackageEntry[] {
	return mod.packages.map((pckg) => ({ ...pckg }));
}

export type ViewState = 'none' | 'editPackage' | 'editMeta' | 'preview';

/** How long a deleted package can be restored. */
export const UNDO_PERIOD_MS = 10000;

export class EditorState {
	view = $state<ViewState>('none');
	/** The last failed save's text; it stays until the screen is left. */
	saveError = $state('');
	/** HTML shown in the notification overlay: why the package form's copies were refused. */
	notification = $state('');
	/** What the table shows, in table order: copies, never the mod's own records. */
	rows = $state.raw<PackageEntry[]>([]);
	sortKey = $state<SortKey>('default');
	descending = $state(false);
	// The forms' working copies are plain records that the forms edit in place, through state of
	// their own.
	/** The package being edited. */
	editContext = $state.raw<EditContext>();
	/** The settings form's working copy of the mod's header. */
	settingsCopy = $state.raw<ModMeta>();
	removal = $state.raw<RemovedPackage>();

	// Every publish of the store is seen, even of the very record already there, so that
	// whatever shows the mod redraws after an in-place change.
	readonly #mod: { current: Mod | undefined };
	readonly #changes: ModChanges;
	readonly #unsaved: { current: boolean };
	#savedScroll = 0;
	#removalTimer: ReturnType<typeof setTimeout> | undefined;
	#saving: Promise<boolean> | undefined;

	constructor(store: ModStore) {
		this.#mod = fromStore(store);
		this.#changes = modChanges(store);
		this.#unsaved = fromStore(this.#changes.unsaved);
		if (this.#mod.current) this.rows = copyPackages(this.#mod.current);
	}

	get mod(): Mod | undefined {
		return this.#mod.current;
	}

	/** The mod differs from what was last loaded, created or saved. */
	get unsaved(): boolean {
		return this.#unsaved.current;
	}

	/** Stops the undo period; the screen is being left. */
	dispose(): void {
		clearTimeout(this.#removalTimer);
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

	/** Fresh copies of the mod's packages, in the current order of the table. */
	refreshTable(): void {
		const fresh = copyPackages(this.#current());
		this.rows = this.sortKey === 'default' ? fresh : sortRows(fresh, this.sortKey, this.descending);
	}

	/** Opens the first package of the mod that bears this name in the package editor. */
	openPackage(name: string): void {
		const mod = this.#current();
		const modIndex = mod.packages.findIndex((pckg) => pckg.name === name);
		if (modIndex < 0) return;
		this.#openAt(modIndex, researchToEdit(mod, mod.packages[modIndex]));
	}

	#openAt(modIndex: number, research: ResearchEntry | undefined, ownResearch?: OwnResearch): void {
		const pckg = this.#current().packages[modIndex];
		this.#savedScroll = window.scrollY;
		this.editContext = { modIndex, pckg: { ...pckg }, research: research && { ...research }, ownResearch };
		this.view = 'editPackage';
	}

	/** Appends a default package and opens it; it stays in the mod even if the editor is cancelled. */
	addPackage(): void {
		const mod = this.#current();
		mod.packages.push({ ...NEW_PACKAGE_DEFAULTS });
		this.#publish(mod);
		this.refreshTable();
		this.openPackage(NEW_PACKAGE_DEFAULTS.name);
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
		this.#publish(mod);
	}

	/** Restores the last deleted package. When its name was taken meanwhile it comes back all the
	 *  same, opened in the package editor with the in-mod name message, for the user to rename. */
	undo(): void {
		const removal = this.removal;
		if (!removal) return;
		const mod = this.#current();
		const nameTaken = mod.packages.some((pckg) => pckg.name === removal.pckg.name);
		const place = restorePackage(mod, removal);
		this.#publish(mod);
		this.refreshTable();
		this.removal = undefined;
		clearTimeout(this.#removalTimer);
		if (!nameTaken) return;
		// The name finds the other package's research entry: the restored one keeps its own.
		this.#openAt(place.index, needsResearch(removal.pckg) ? place.research?.res : undefined, place.research ?? null);
		this.notification = PACKAGE_MESSAGES.duplicateInMod;
	}

	/** Closes either form and, once the table is back, scrolls to where the package editor was opened. */
	async returnToTable(): Promise<void> {
		this.editContext = undefined;
		this.settingsCopy = undefined;
		this.view = 'none';
		this.notification = '';
		await tick();
		window.scrollTo({ top: this.#savedScroll });
	}

	/** Stores the package form's confirmed copies into the mod and shows the table with the change;
	 *  a refusal is shown over the form instead, and the form stays open. */
	async storePackage(edited: EditContext): Promise<void> {
		const mod = this.#current();
		const refusal = savePackage(mod, edited);
		if (refusal) {
			this.notification = refusal;
			return;
		}
		this.#publish(mod);
		this.refreshTable();
		await this.returnToTable();
	}

	/** Puts the settings form's cleaned copy into the mod's header, unless it is unacceptable, and
	 *  closes the form either way. */
	async storeSettings(meta: ModMeta, appVersion: string): Promise<void> {
		const mod = this.#current();
		if (applySettings(mod, meta, appVersion)) this.#publish(mod);
		await this.returnToTable();
	}

	togglePreview(): void {
		this.settingsCopy = undefined;
		this.view = this.view === 'preview' ? 'none' : 'preview';
	}

	closePreview(): void {
		this.view = 'none';
	}

	/** Opens the settings form on a fresh copy of the header, or closes it dropping its edits. */
	toggleSettings(): void {
		if (this.view === 'editMeta') {
			this.settingsCopy = undefined;
			this.view = 'none';
		} else {
			this.settingsCopy = { ...this.#current().meta };
			this.view = 'editMeta';
		}
	}

	/** The save flow; asked again while it runs, it gives the run in progress. Resolves true once
	 *  the file is written, false when it was refused, cancelled or failed. */
	save(): Promise<boolean> {
		this.#saving ??= this.#saveOnce().finally(() => (this.#saving = undefined));
		return this.#saving;
	}

	async #saveOnce(): Promise<boolean> {
		const mod = this.#current();
		if (!writesReadably(mod)) {
			this.notification = NO_PACKAGE_MESSAGE;
			return false;
		}
		try {
			const written = await saveModFile(mod);
			if (written === null) return false;
			this.#changes.markSaved(written);
			return true;
		} catch (failure) {
			this.saveError = failureText(failure);
			return false;
		}
	}

	// The actions above are only offered while a mod is loaded.
	#current(): Mod {
		const mod = this.#mod.current;
		if (!mod) throw new Error('the editor has no mod');
		return mod;
	}

	#publish(mod: Mod): void {
		this.#mod.current = mod;
	}
}
