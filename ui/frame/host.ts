// The interface's only way to the host: one request per call, answered exactly once through
// two one-shot window functions. Screens use the typed operations below, never the channel.

export interface FileFilter {
	name: string;
	extensions: string[];
}

/** The one kind of file both dialogs offer. */
export const MOD_FILE_FILTER: FileFilter = { name: 'Mod file', extensions: ['fkmod'] };

/** What to show for a failed request: the host's error text, or the message of an error
 *  raised in the interface on the way. */
export function failureText(failure: unknown): string {
	return failure instanceof Error ? failure.message : String(failure);
}

interface PageWithHost {
	__HOST_IPC__(request: Record<string, unknown>): void;
}

function randomId(): number {
	return crypto.getRandomValues(new Uint32Array(1))[0];
}

// Defines window["_" + id] as a function that removes itself, and its twin, before it runs.
function defineOneShot(id: number, twin: number, handler: (value: unknown) => void): void {
	Object.defineProperty(window, `_${id}`, {
		value: (value: unknown) => {
			Reflect.deleteProperty(window, `_${id}`);
			Reflect.deleteProperty(window, `_${twin}`);
			handler(value);
		},
		writable: false,
		configurable: true
	});
}

function request<T>(cmd: string, args: Record<string, unknown> = {}): Promise<T> {
	return new Promise<T>((resolve, reject) => {
		const callback = randomId();
		let error = randomId();
		while (error === callback) error = randomId();
		defineOneShot(callback, error, (value) => resolve(value as T));
		defineOneShot(error, callback, reject);
		(window as unknown as PageWithHost).__HOST_IPC__({ cmd, callback, error, ...args });
	});
}

/** The chosen file's path, or null when the user cancelled. */
export function pickOpenFile(filters: FileFilter[]): Promise<string | null> {
	return request('pickOpenFile', { options: { filters, multiple: false } });
}

/** The chosen or typed path, exactly as given, or null when the user cancelled. The dialog starts
 *  at `suggestedFile` when one is given. */
export function pickSaveFile(title: string, filters: FileFilter[], suggestedFile?: string): Promise<string | null> {
	return request('pickSaveFile', { options: { filters, title, suggestedFile } });
}

export function readFileText(path: string): Promise<string> {
	return request('readFileText', { path, options: {} });
}

export function writeFileBytes(path: string, contents: Uint8Array): Promise<null> {
	// The bytes travel as a list of numbers; a plain loop builds it far faster than Array.from.
	const bytes = new Array<number>(contents.length);
	for (let i = 0; i < contents.length; i++) bytes[i] = contents[i];
	return request('writeFileBytes', { path, contents: bytes });
}

export function appVersion(): Promise<string> {
	return request('appVersion');
}

/** Shows `title` as the window's title; the host makes it safe to show (one line, not too long). */
export function setWindowTitle(title: string): Promise<null> {
	return request('setWindowTitle', { title });
}

/** A recovery copy that the host offers, by an id of the host's, with its text. */
export interface OfferedCopy {
	id: string;
	content: string;
}

/** Replaces this program's recovery copy with `content`; the host keeps it in the user's state
 *  folder. */
export function writeRecoveryCopy(content: string): Promise<null> {
	return request('writeRecoveryCopy', { content });
}

export function removeRecoveryCopy(): Promise<null> {
	return request('removeRecoveryCopy');
}

/** The copies left by programs that did not end cleanly, and this program's own from before its
 *  page restarted. Asked once per page: a copy written later belongs to the mod then held. */
export function recoveredCopies(): Promise<OfferedCopy[]> {
	return request('recoveredCopies');
}

/** Makes an offered copy this program's own. */
export function restoreRecoveryCopy(id: string): Promise<null> {
	return request('restoreRecoveryCopy', { id });
}

export function discardRecoveryCopy(id: string): Promise<null> {
	return request('discardRecoveryCopy', { id });
}
