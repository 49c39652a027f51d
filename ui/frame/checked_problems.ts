// The mod check of the held mod, following the store: once per publish, and only while a screen
// shows what it finds. It starts after the frame that shows the change and runs in slices of a few
// milliseconds: at ten thousand packages the check takes longer than a frame, and neither the
// change nor the user's next input should wait for it. Its problems follow when it ends, each
// naming its record as it stood when the check ran; a check overtaken by another change is begun
// again on the mod as last published.
import { readable, writable, type Readable } from 'svelte/store';
import { checkModInSteps, type Mod, type ModProblem } from '../model';
import { afterNextPaint } from './after_paint';
import { runInSlices } from './sliced_work';
import type { ModStore } from './store';

export class CheckedProblems {
	readonly problems: Readable<readonly ModProblem[]>;
	/** The check waiting for the next frame or under way, if one is; it ends on the mod as last
	 *  published. */
	#pending: Promise<void> | undefined;
	/** Counts the publications of the mod (which may be the same object, changed in place). */
	#published = 0;
	readonly #checking = writable(false);

	constructor(store: ModStore) {
		this.problems = readable<readonly ModProblem[]>([], (set) => {
			// What a screen sees first, until the check has run: nothing found yet, not the
			// problems of a mod held before.
			set([]);
			let latest: Mod | undefined;
			return store.subscribe((mod) => {
				latest = mod;
				this.#published++;
				this.#checking.set(true);
				this.#pending ??= new Promise((resolve) =>
					afterNextPaint(async () => {
						let problems: readonly ModProblem[] | undefined;
						do {
							const checked = this.#published;
							problems = latest ? await runInSlices(checkModInSteps(latest), () => this.#published !== checked) : [];
						} while (problems === undefined);
						this.#pending = undefined;
						set(problems);
						this.#checking.set(false);
						resolve();
					})
				);
			});
		});
	}

	/** True from a publish until the problems follow it (while a screen shows them). */
	get checking(): Readable<boolean> {
		return { subscribe: this.#checking.subscribe };
	}

	/** Resolves once the problems follow the mod as last published. */
	followed(): Promise<void> {
		return this.#pending ?? Promise.resolve();
	}
}
