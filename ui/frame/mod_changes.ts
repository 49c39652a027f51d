// Whether the held mod differs from what was last loaded, created or saved. One rule decides it:
// the writer's text of the mod against the text of that moment. It is exact, no change has to
// mark itself, and a change undone by hand counts as none. The text is written once per publish
// of the store, never per drawing. A mod just loaded or created has its text written only after
// the screen showing it has been painted, from a copy kept until then.
import { get, writable, type Readable } from 'svelte/store';
import { writeModFile, type Mod } from '../model';
import type { ModStore } from './store';

/** The rule: a mod is held and its text is not the one last loaded, created or saved. */
export function hasUnsavedChanges(mod: Mod | undefined, savedText: string | undefined): boolean {
	return mod !== undefined && writeModFile(mod) !== savedText;
}

export class ModChanges {
	readonly #store: ModStore;
	#savedText: string | undefined;
	/** The mod as it was held, while its text is still to be written; the screens change the
	 *  held mod itself in place. */
	#heldCopy: Mod | undefined;
	/** The mod just held, until the store has published it: its text is the saved one already. */
	#justHeld: Mod | undefined;
	readonly #unsaved = writable(false);

	constructor(store: ModStore) {
		this.#store = store;
		const held = get(store);
		// What the store holds when it is first looked at counts as loaded.
		this.#savedText = held && writeModFile(held);
		store.subscribe((mod) => {
			const held = mod !== undefined && mod === this.#justHeld;
			this.#justHeld = undefined;
			this.#unsaved.set(!held && hasUnsavedChanges(mod, this.#saved()));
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
		// Copying is far quicker than writing a long mod's text, which can wait until the mod
		// is on screen (or is needed sooner, by a change).
		this.#heldCopy = copyOfMod(mod);
		this.#justHeld = mod;
		this.#store.set(mod);
		this.#justHeld = undefined;
		afterNextPaint(() => this.#saved());
	}

	/** The held mod was written to a file as `text`. */
	markSaved(text: string): void {
		this.#heldCopy = undefined;
		this.#savedText = text;
		this.#unsaved.set(hasUnsavedChanges(get(this.#store), text));
	}

	#saved(): string | undefined {
		if (this.#heldCopy) {
			this.#savedText = writeModFile(this.#heldCopy);
			this.#heldCopy = undefined;
		}
		return this.#savedText;
	}
}

/** The records are flat: copying each one keeps the mod's state whatever is changed later. */
function copyOfMod(mod: Mod): Mod {
	return {
		meta: { ...mod.meta },
		packages: mod.packages.map((pckg) => ({ ...pckg })),
		research: mod.research?.map((entry) => ({ ...entry }))
	};
}

/** Runs `work` once the next frame has been painted; where nothing is painted, not at all. */
function afterNextPaint(work: () => void): void {
	if (typeof requestAnimationFrame === 'function') requestAnimationFrame(() => setTimeout(work));
}

// One record per store, made when a screen or the page entry first asks for it.
const changesOfStore = new WeakMap<ModStore, ModChanges>();

export function modChanges(store: ModStore): ModChanges {
	let changes = changesOfStore.get(store);
	if (!changes) {
		changes = new ModChanges(store);
		changesOfStore.set(store, changes);
	}
	return changes;
}
