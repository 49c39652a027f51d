// Whether the held mod differs from what was last loaded, created or saved. One rule decides it:
// the mod is written alike to a copy of that moment's state, field for field. It is exact, no
// change has to mark itself, and a change undone by hand counts as none. It is told once per
// publish of the store, never per drawing, and takes no writing of a long mod's text.
import { get, writable, type Readable } from 'svelte/store';
import { copyOfMod, writtenAlike, type Mod } from '../model';
import type { ModStore } from './store';

/** The rule: a mod is held and is not written alike to the state last loaded, created or saved. */
export function hasUnsavedChanges(mod: Mod | undefined, saved: Mod | undefined): boolean {
	return mod !== undefined && (saved === undefined || !writtenAlike(mod, saved));
}

export class ModChanges {
	readonly #store: ModStore;
	/** A copy of the state last loaded, created or saved: the editor changes the held mod itself
	 *  in place. */
	#saved: Mod | undefined;
	/** The mod just held, until the store has published it: it is the saved state already. */
	#justHeld: Mod | undefined;
	readonly #unsaved = writable(false);

	constructor(store: ModStore) {
		this.#store = store;
		const held = get(store);
		// What the store holds when it is first looked at counts as loaded.
		this.#saved = held && copyOfMod(held);
		store.subscribe((mod) => {
			const held = mod !== undefined && mod === this.#justHeld;
			this.#justHeld = undefined;
			this.#unsaved.set(!held && hasUnsavedChanges(mod, this.#saved));
		});
	}

	/** True while the held mod has changes that no file holds. */
	get unsaved(): Readable<boolean> {
		return { subscribe: this.#unsaved.subscribe };
	}

	/** The held mod's name while it has unsaved changes, else null. */
	unsavedModName(): string | null {
		return get(this.#unsaved) ? (get(this.#store)?.meta.name ?? null) : null;
	}

	/** Puts a mod just loaded or created into the store, as unchanged. */
	hold(mod: Mod): void {
		this.#saved = copyOfMod(mod);
		this.#justHeld = mod;
		this.#store.set(mod);
		this.#justHeld = undefined;
	}

	/** Puts a mod into the store with nothing of it saved: a mod restored from its recovery copy. */
	holdUnsaved(mod: Mod): void {
		this.#saved = undefined;
		this.#store.set(mod);
	}

	/** `mod` was written to a file as `written` (a copy of its state then). A save belongs to the
	 *  mod it wrote: once another mod is held, it says nothing about that one. */
	markSaved(mod: Mod, written: Mod): void {
		if (get(this.#store) !== mod) return;
		this.#saved = written;
		this.#unsaved.set(hasUnsavedChanges(mod, written));
	}
}
