// The one current mod, shared by every screen through the session under the key "MOD". A set
// always tells the subscribers when the value is a record, even the very record already stored:
// the editor changes the mod in place and publishes it by setting it again.
import { getContext, setContext } from 'svelte';
import type { Writable } from 'svelte/store';
import type { Mod } from '../model';
import type { ModSession } from './mod_session';

export type ModStore = Writable<Mod | undefined>;

export const MOD_KEY = 'MOD';

/** Puts the page's session where the screens find it; the root frame does this once per page. */
export function provideModSession(session: ModSession): ModSession {
	setContext(MOD_KEY, session);
	return session;
}

/** The session of the root frame, for a screen being built. */
export function useModSession(): ModSession {
	return getContext<ModSession>(MOD_KEY);
}
