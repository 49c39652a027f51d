// Keeps a recovery copy of the held mod while it has unsaved changes: written once the user has
// stopped changing it for a while, from a timer, never while a key is handled or a frame drawn;
// removed once nothing unsaved is left.
import { writeRecoveryCopy, type RecoveryCopy } from '../model';
import { failureText, removeRecoveryCopy, writeRecoveryCopy as keepRecoveryCopy } from './host';

/** How long the mod stays unchanged before its copy is written; copies are never written more
 *  often. */
export const RECOVERY_QUIET_MS = 2000;

export class RecoveryWriter {
	/** The copy to write now, or undefined when nothing unsaved is held. */
	readonly #copy: () => RecoveryCopy | undefined;
	#timer: ReturnType<typeof setTimeout> | undefined;
	/** The requests about the copy, one after the other: a removal never overtakes a write. */
	#queue: Promise<void> = Promise.resolve();
	/** A copy of this mod may be on disk. */
	#kept = false;

	constructor(copy: () => RecoveryCopy | undefined) {
		this.#copy = copy;
	}

	/** The held mod changed and has unsaved changes. */
	changed(): void {
		clearTimeout(this.#timer);
		this.#timer = setTimeout(() => this.#write(), RECOVERY_QUIET_MS);
	}

	/** The copy on disk is this mod's already: it was restored from it. */
	adopt(): void {
		this.#kept = true;
	}

	/** Nothing unsaved is left to keep. Settles once the host has removed the copy. */
	clear(): Promise<void> {
		clearTimeout(this.#timer);
		this.#timer = undefined;
		if (!this.#kept) return this.#queue;
		this.#kept = false;
		return this.#enqueue(removeRecoveryCopy);
	}

	#write(): void {
		this.#timer = undefined;
		const copy = this.#copy();
		if (!copy) return;
		const text = writeRecoveryCopy(copy);
		this.#kept = true;
		void this.#enqueue(() => keepRecoveryCopy(text));
	}

	#enqueue(request: () => Promise<unknown>): Promise<void> {
		// A safety net only: a copy that cannot be kept (no state folder, a full disk) leaves a line
		// on the console and nothing else.
		this.#queue = this.#queue.then(request).then(
			() => undefined,
			(failure: unknown) => console.warn(`the recovery copy: ${failureText(failure)}`)
		);
		return this.#queue;
	}
}
