// The calls the host makes into the page, on window.fkPage: whether the held mod has unsaved
// changes (asked when the window is about to close) and saving it before the window closes.
// The root frame installs them once the first screen is up.
import { modChanges } from './mod_changes';
import { navigate } from './navigation';
import type { ModStore } from './store';

/** The editor's save flow: true once the file is written, false when cancelled or failed. */
export type SaveFlow = () => Promise<boolean>;

let offered: SaveFlow | undefined;
const awaitingOffer: ((save: SaveFlow) => void)[] = [];

/** The editor offers its save flow while it is shown. Returns the function that withdraws it. */
export function offerSaveFlow(save: SaveFlow): () => void {
	offered = save;
	for (const take of awaitingOffer.splice(0)) take(save);
	return () => {
		if (offered === save) offered = undefined;
	};
}

/** Runs the editor's save flow, moving to the editor first from another screen. Nothing
 *  unsaved means nothing to lose: that counts as saved. */
async function saveBeforeClose(store: ModStore): Promise<boolean> {
	if (modChanges(store).unsavedModName() === null) return true;
	const save =
		offered ??
		(await new Promise<SaveFlow>((resolve) => {
			awaitingOffer.push(resolve);
			navigate('/edit');
		}));
	return save();
}

interface PageEntry {
	unsavedModName(): string | null;
	saveBeforeClose(): Promise<boolean>;
}

/** Puts calls for the host on window.fkPage, beside the ones already there: through the host's
 *  fkPage.add, the one way to change what the host made; on a plain object where no host made
 *  one (tests). */
export function addPageCalls(calls: object): void {
	const page = window as unknown as { fkPage?: { add?: (calls: object) => void } };
	if (typeof page.fkPage?.add === 'function') page.fkPage.add(calls);
	else page.fkPage = Object.assign(page.fkPage ?? {}, calls);
}

/** Installs the calls about unsaved changes. */
export function installPageEntry(store: ModStore): void {
	const changes = modChanges(store);
	const entry: PageEntry = {
		unsavedModName: () => changes.unsavedModName(),
		saveBeforeClose: () => saveBeforeClose(store)
	};
	addPageCalls(entry);
}
