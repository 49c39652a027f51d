// The recovery copies that the page offers when it starts: those left by programs that did not
// end cleanly, and this program's own from before its page restarted. The host is asked once per
// page (a copy written later belongs to the mod then held); each offer stays until the user
// restores or discards it.
import { writable, type Readable } from 'svelte/store';
import { readRecoveryCopy, type RecoveryCopy } from '../model';
import { discardRecoveryCopy, recoveredCopies, restoreRecoveryCopy, type OfferedCopy } from './host';

export interface RecoveryOffer {
	/** The host's id for the copy. */
	id: string;
	copy: RecoveryCopy;
}

function readOffers(copies: OfferedCopy[]): RecoveryOffer[] {
	const offers: RecoveryOffer[] = [];
	for (const { id, content } of copies) {
		const copy = readRecoveryCopy(content);
		if (copy) offers.push({ id, copy });
		else console.warn(`recovery copy ${id} holds no mod that can be restored; it is left as it is`);
	}
	return offers.sort((first, second) => second.copy.time - first.copy.time);
}

export class RecoveryOffers {
	readonly #offers = writable<RecoveryOffer[]>([]);
	#asked: Promise<void> | undefined;

	/** The copies on offer, newest first. */
	get offers(): Readable<RecoveryOffer[]> {
		return { subscribe: this.#offers.subscribe };
	}

	/** Asks the host for the copies, the first time only. Without an answer nothing is offered. */
	load(): Promise<void> {
		this.#asked ??= recoveredCopies().then(
			(copies) => this.#offers.set(readOffers(copies)),
			() => {}
		);
		return this.#asked;
	}

	/** Makes the copy this program's own, so that it is kept while its mod is edited. Rejects with
	 *  the host's text. */
	async restore(offer: RecoveryOffer): Promise<void> {
		await restoreRecoveryCopy(offer.id);
		this.#withdraw(offer);
	}

	async discard(offer: RecoveryOffer): Promise<void> {
		await discardRecoveryCopy(offer.id);
		this.#withdraw(offer);
	}

	#withdraw(offer: RecoveryOffer): void {
		this.#offers.update((offers) => offers.filter((other) => other !== offer));
	}
}
