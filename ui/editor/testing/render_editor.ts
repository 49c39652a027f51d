// The editor screen as the root frame mounts it, for the screen's specs.
import { render } from '@testing-library/svelte';
import { ModSession } from '../../frame/mod_session';
import { MOD_KEY } from '../../frame/store';
import type { Mod } from '../../model';
import EditorScreen from '../EditorScreen.svelte';

/** Shows the editor on a session that holds `mod`; the session. */
export function renderEditor(mod: Mod): ModSession {
	const session = new ModSession(mod);
	render(EditorScreen, { context: new Map([[MOD_KEY, session]]) });
	return session;
}
