// An in-memory stand-in for the host, for screen tests in jsdom: it answers the requests that
// the real client in frame/host.ts posts, the way the host would, through the one-shot window
// functions.

type HostRequest = { cmd: string; callback: number; error: number } & Record<string, unknown>;
type OneShot = (value: unknown) => void;

export class FakeHost {
	/** Files by path, as text. */
	readonly files = new Map<string, string>();
	/** What the next open and save dialogs answer, in order; an empty queue cancels. */
	readonly openAnswers: (string | null)[] = [];
	readonly saveAnswers: (string | null)[] = [];
	/** A failure text for the next request of an operation. */
	readonly failNext = new Map<string, string>();
	/** Every request received, in order. */
	readonly requests: HostRequest[] = [];
	version = '1.0.0';
	/** The window's titles the page asked for, in order. */
	readonly titles: string[] = [];
	/** This program's recovery copy, and the copies that others left, by id. */
	recoveryCopy: string | undefined;
	readonly leftCopies = new Map<string, string>();
	/** Operations whose answers wait until `release` (a slow host). */
	readonly held = new Set<string>();
	readonly #waiting: HostRequest[] = [];

	install(): this {
		Object.defineProperty(window, '__HOST_IPC__', {
			value: (request: HostRequest) => {
				this.requests.push(request);
				if (this.held.has(request.cmd)) this.#waiting.push(request);
				else queueMicrotask(() => this.answer(request));
			},
			configurable: true
		});
		return this;
	}

	/** Answers the held requests of an operation, and lets later ones be answered at once. */
	release(cmd: string): void {
		this.held.delete(cmd);
		for (const request of this.#waiting.filter((waiting) => waiting.cmd === cmd)) {
			this.#waiting.splice(this.#waiting.indexOf(request), 1);
			this.answer(request);
		}
	}

	/** The requests of one operation. */
	sent(cmd: string): HostRequest[] {
		return this.requests.filter((request) => request.cmd === cmd);
	}

	/** The requests sent but the writes of the recovery copy: a session writes one two seconds
	 *  after a change, and a test on a loaded machine may outlast that, or meet the write of a
	 *  session an earlier test left (the host a page finds is the one installed last). */
	sentBesideRecoveryCopies(): HostRequest[] {
		return this.requests.filter((request) => request.cmd !== 'writeRecoveryCopy');
	}

	private answer(request: HostRequest): void {
		const failure = this.failNext.get(request.cmd);
		this.failNext.delete(request.cmd);
		const callbacks = window as unknown as Record<string, OneShot | undefined>;
		if (failure !== undefined) {
			callbacks[`_${request.error}`]?.(failure);
			return;
		}
		callbacks[`_${request.callback}`]?.(this.run(request));
	}

	private run(request: HostRequest): unknown {
		switch (request.cmd) {
			case 'pickOpenFile':
				return this.openAnswers.shift() ?? null;
			case 'pickSaveFile':
				return this.saveAnswers.shift() ?? null;
			case 'readFileText':
				return this.files.get(request.path as string) ?? '';
			case 'writeFileBytes':
				this.files.set(
					request.path as string,
					new TextDecoder().decode(new Uint8Array(request.contents as number[]))
				);
				return null;
			case 'appVersion':
				return this.version;
			case 'setWindowTitle':
				this.titles.push(request.title as string);
				return null;
			default:
				return this.runRecovery(request);
		}
	}

	private runRecovery(request: HostRequest): unknown {
		const id = request.id as string;
		switch (request.cmd) {
			case 'writeRecoveryCopy':
				this.recoveryCopy = request.content as string;
				return null;
			case 'removeRecoveryCopy':
				this.recoveryCopy = undefined;
				return null;
			case 'recoveredCopies':
				// As after the page restarted: this program's own copy is offered too, set apart.
				if (this.recoveryCopy !== undefined) this.leftCopies.set(`own-${this.requests.length}`, this.recoveryCopy);
				this.recoveryCopy = undefined;
				return [...this.leftCopies].map(([id, content]) => ({ id, content }));
			case 'restoreRecoveryCopy':
				this.recoveryCopy = this.leftCopies.get(id);
				this.leftCopies.delete(id);
				return null;
			case 'discardRecoveryCopy':
				this.leftCopies.delete(id);
				return null;
			default:
				throw new Error(`the fake host does not know ${request.cmd}`);
		}
	}
}

/** Lets pending host answers (microtasks) and the screen's reactions to them run. */
export async function settle(): Promise<void> {
	for (let i = 0; i < 5; i++) await new Promise((resolve) => setTimeout(resolve, 0));
}
