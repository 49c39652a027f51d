// The editor screen's own state: which view fills the main area, the package table's rows and
// order, the hand-over to the package and settings forms, the last deletion and the save error.
// It lives as long as the screen and is the only code that changes the mod (shared through the
// store, changed in place) and publishes it; the forms and the preview report to it.
import { tick } from 'svelte';
import { fromStore } from 'svelte/store';
import { failureText } from '../frame/host';
import type { ModStore } from '../frame/store';
import {
	NEW_PACKAGE_DEFAULTS,
	removePackage,
	researchToEdit,
	restorePackage,
	type Mod,
	type ModMeta,
	type PackageEntry,
	type RemovedPackage
} from '../model';
import type { EditContext } from './package/edit_context';
import { savePackage } from './package/save_package';
import { saveModFile } from './save_mod_file';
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
	#savedScroll = 0;
	#removalTimer: ReturnType<typeof setTimeout> | undefined;

	constructor(store: ModStore) {
		this.#mod = fromStore(store);
		if (this.#mod.current) this.rows = copyPackages(this.#mod.current);
	}

	get mod(): Mod | undefined {
		return this.#mod.current;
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
		const pckg = mod.packages[modIndex];
		const research = researchToEdit(mod, pckg);
		this.#savedScroll = window.scrollY;
		this.editContext = { modIndex, pckg: { ...pckg }, research: research && { ...research } };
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

	undo(): void {
		if (!this.removal) return;
		const mod = this.#current();
		restorePackage(mod, this.removal);
		this.#publish(mod);
		this.refreshTable();
		this.removal = undefined;
		clearTimeout(this.#removalTimer);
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

	async save(): Promise<void> {
		try {
			await saveModFile(this.#current());
		} catch (failure) {
			this.saveError = failureText(failure);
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
