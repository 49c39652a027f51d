// The mod check of the held mod, following the store: once per publish, and only while a screen
// shows what it finds. It runs after the frame that shows the change: at ten thousand packages
// the check takes longer than a frame, and a change to the table should not wait for it. Its
// problems follow a frame later, each naming its record as it stood when the check ran.
import { readable, type Readable } from 'svelte/store';
import { checkMod, type Mod, type ModProblem } from '../model';
import { afterNextPaint } from './after_paint';
import type { ModStore } from './store';

export class CheckedProblems {
	readonly problems: Readable<readonly ModProblem[]>;
	/** The check waiting for the next frame, if one is; it checks the mod as last published. */
	#pending: Promise<void> | undefined;

	constructor(store: ModStore) {
		this.problems = readable<readonly ModProblem[]>([], (set) => {
			// What a screen sees first, until the check has run: nothing found yet, not the
			// problems of a mod held before.
			set([]);
			let latest: Mod | undefined;
			return store.subscribe((mod) => {
				latest = mod;
				this.#pending ??= new Promise((resolve) =>
					afterNextPaint(() => {
						this.#pending = undefined;
						set(latest ? checkMod(latest) : []);
						resolve();
					})
				);
			});
		});
	}

	/** Resolves once the problems follow the mod as last published. */
	followed(): Promise<void> {
		return this.#pending ?? Promise.resolve();
	}
}
