// The held mod's edit history: each change published is a step, kept as the records it changed,
// that Undo takes back and Redo puts back exactly. It is told against a copy of the state at the
// last step, so a step needs nothing from the code that made the change but its name.
import { writable, type Readable } from 'svelte/store';
import { applyStep, copyOfMod, packageLeft, stepBetween, type Mod, type ModStep, type StepWay } from '../model';

/** What a step did, as the controls that offer it name it. */
export type StepName =
	| { kind: 'settings' }
	| { kind: 'edit' | 'addition' | 'deletion' | 'restoration'; name: string };

/** "edit of “20 pin DIP”", "settings". */
export function stepText(step: StepName): string {
	return step.kind === 'settings' ? 'settings' : `${step.kind} of “${step.name}”`;
}

/** The name a change tells of itself: the header, or the package added, deleted or edited (a
 *  research entry bears its package's name). */
function nameOf(change: ModStep): StepName {
	const [before, after] = [change.packages?.before[0], change.packages?.after[0]];
	if (change.meta) return { kind: 'settings' };
	if (before && after) return { kind: 'edit', name: after.name };
	if (after) return { kind: 'addition', name: after.name };
	if (before) return { kind: 'deletion', name: before.name };
	const research = change.research?.after[0] ?? change.research?.before[0];
	return research ? { kind: 'edit', name: research.name } : { kind: 'settings' };
}

/** What Undo would take back and Redo put back. */
export interface HistoryOffer {
	undo: StepName | undefined;
	redo: StepName | undefined;
}

/** A step taken back or put back: the package it leaves in the mod, to show, if any. */
export interface StepMoved {
	packageName: string | undefined;
}

/** Steps kept; the oldest goes when one more is taken. */
export const HISTORY_STEPS = 500;

interface Step {
	id: number;
	name: StepName;
	change: ModStep;
}

export class EditHistory {
	#done: Step[] = [];
	#undone: Step[] = [];
	/** The mod's state at the last step, a copy: the next change is told against it. */
	#last: Mod | undefined;
	#nextId = 1;
	readonly #offer = writable<HistoryOffer>({ undo: undefined, redo: undefined });

	get offer(): Readable<HistoryOffer> {
		return { subscribe: this.#offer.subscribe };
	}

	/** Starts afresh on a mod just loaded or created (or on none). */
	reset(mod: Mod | undefined): void {
		this.#done = [];
		this.#undone = [];
		this.#last = mod && copyOfMod(mod);
		this.#tell();
	}

	/**
	 * Takes what changed in `mod` since the last step as a new step, named `name` or as the change
	 * tells, and returns its id (nothing when nothing changed). With `completes`, the id of the last step, the change joins that step
	 * instead, under the new name: an added package and its first confirmation are one step.
	 */
	record(mod: Mod, name?: StepName, completes?: number): number | undefined {
		if (!this.#last) {
			this.reset(mod);
			return undefined;
		}
		const joined = completes !== undefined && this.#done.at(-1)?.id === completes ? this.#done.pop() : undefined;
		const from = joined ? this.#stateBefore(joined, this.#last) : this.#last;
		const change = stepBetween(from, mod);
		this.#last = from;
		if (!change) return this.#tell();
		applyStep(this.#last, change, 'forth');
		this.#done.push({ id: this.#nextId++, name: name ?? nameOf(change), change });
		if (this.#done.length > HISTORY_STEPS) this.#done.shift();
		this.#undone = [];
		this.#tell();
		return this.#done.at(-1)?.id;
	}

	/** Takes the last step back in `mod`; returns the name of the package it leaves there. */
	undo(mod: Mod): StepMoved | undefined {
		return this.#move(this.#done, this.#undone, mod, 'back');
	}

	/** Puts the step last taken back into `mod` again. */
	redo(mod: Mod): StepMoved | undefined {
		return this.#move(this.#undone, this.#done, mod, 'forth');
	}

	/** The step is in the mod: taken and not taken back. */
	isDone(id: number): boolean {
		return this.#done.some((step) => step.id === id);
	}

	lastDone(): number | undefined {
		return this.#done.at(-1)?.id;
	}

	#move(from: Step[], to: Step[], mod: Mod, way: StepWay): StepMoved | undefined {
		const step = from.pop();
		if (!step || !this.#last) return undefined;
		applyStep(mod, step.change, way);
		applyStep(this.#last, step.change, way);
		to.push(step);
		this.#tell();
		return { packageName: packageLeft(step.change, way) };
	}

	/** A state before `step`, from `after`, its state after: new lists, the records shared. */
	#stateBefore(step: Step, after: Mod): Mod {
		const before = { meta: after.meta, packages: [...after.packages], research: after.research && [...after.research] };
		applyStep(before, step.change, 'back');
		return before;
	}

	#tell(): undefined {
		this.#offer.set({ undo: this.#done.at(-1)?.name, redo: this.#undone.at(-1)?.name });
		return undefined;
	}
}
