// The one current mod, shared by every screen under the key "MOD". A set always tells the
// subscribers when the value is a record, even the very record already stored: screens change
// the mod in place and publish it by setting it again.
import { getContext, setContext } from 'svelte';
import { writable, type Writable } from 'svelte/store';
import type { Mod } from '../model';

export type ModStore = Writable<Mod | undefined>;

export const MOD_KEY = 'MOD';

/** Creates the empty store; the root frame does this once per page. */
export function createModStore(): ModStore {
	const store = writable<Mod | undefined>(undefined);
	setContext(MOD_KEY, store);
	return store;
}

/** The store of the root frame, for a screen being built. */
export function useModStore(): ModStore {
	return getContext<ModStore>(MOD_KEY);
}
