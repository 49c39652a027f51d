// @vitest-environment jsdom
// The edit history on the editor screen, with the real forms: the sidebar's Undo and Redo name
// their steps, the keys work in the table, the row a step touched is shown, and the undo bar and
// the saved state agree with the history.
import { cleanup, fireEvent, render, screen, within } from '@testing-library/svelte';
import { get } from 'svelte/store';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { ModSession } from '../frame/mod_session';
import { MOD_KEY } from '../frame/store';
import { FakeHost, settle } from '../frame/testing/fake_host';
import { writeModFile, type Mod } from '../model';
import { modOf, packageOf, researchOf } from '../model/testing/records';
import EditorScreen from './EditorScreen.svelte';
import { installInstantAnimations } from './testing/instant_animations';
import { renderEditor } from './testing/render_editor';

vi.mock('../frame/navigation', () => ({ navigate: vi.fn() }));

let host: FakeHost;
let session: ModSession;
let mod: Mod;
beforeAll(installInstantAnimations);
beforeEach(() => {
	host = new FakeHost().install();
	vi.spyOn(window, 'scrollTo').mockImplementation(() => {});
	mod = modOf(
		[packageOf('20 pin DIP', { cost: 1200 }), packageOf('40 pin PLCC', { res: 0 })],
		[researchOf('40 pin PLCC'), researchOf('Orphan')]
	);
	session = renderEditor(mod);
});
afterEach(() => {
	cleanup();
	vi.restoreAllMocks();
});

const button = (name: string) => screen.getByRole('button', { name });
const entry = (label: 'Undo' | 'Redo') => within(document.querySelector('aside')!).getByRole('button', { name: label });
/** The entry's tooltip and accessible description, or null for a disabled entry. */
function offered(label: 'Undo' | 'Redo'): [string | null, string | null] | null {
	const control = entry(label);
	if (control.hasAttribute('disabled')) return null;
	const description = document.getElementById(control.getAttribute('aria-describedby') ?? '');
	return [control.getAttribute('data-tooltip'), description?.textContent ?? null];
}
const row = (name: string) => [...document.querySelectorAll('tr.package-item')].find((r) => r.textContent?.includes(name));
const press = async (key: string, init: KeyboardEventInit = {}) => {
	await fireEvent.keyDown(document.activeElement ?? document.body, { key, ctrlKey: true, ...init });
	await settle();
};
const type = (label: string | RegExp, text: string) =>
	fireEvent.input(screen.getByLabelText(label), { target: { value: text } });

async function editCost(name: string, cost: string): Promise<void> {
	await fireEvent.click(row(name)!);
	await type('Design cost', cost);
	await fireEvent.click(button('Confirm'));
	await settle();
}

describe('the sidebar entries', () => {
	it('are disabled with nothing to take back or put back, and name the step they would', async () => {
		expect([offered('Undo'), offered('Redo')]).toEqual([null, null]);
		expect(entry('Undo').getAttribute('aria-keyshortcuts')).toBe('Control+Z');
		expect(entry('Redo').getAttribute('aria-keyshortcuts')).toBe('Control+Shift+Z Control+Y');
		await editCost('20 pin DIP', '77');
		const edit = 'Undo: edit of “20 pin DIP”';
		expect([offered('Undo'), offered('Redo')]).toEqual([[edit, edit], null]);

		await fireEvent.click(entry('Undo'));
		await settle();
		expect(mod.packages[0].cost).toBe(1200);
		expect([offered('Undo'), offered('Redo')]).toEqual([null, ['Redo: edit of “20 pin DIP”', 'Redo: edit of “20 pin DIP”']]);
		expect(['data-tooltip', 'aria-describedby'].map((name) => entry('Undo').hasAttribute(name))).toEqual([false, false]);
		expect(document.activeElement).toBe(row('20 pin DIP'));
		expect(row('20 pin DIP')?.classList.contains('touched')).toBe(true);
	});

	it('name the settings, and an added package confirmed in the form as one step', async () => {
		await fireEvent.click(button('Mod settings'));
		await type(/^Mod version/, '2.0');
		await fireEvent.click(button('Confirm'));
		await settle();
		expect(offered('Undo')?.[0]).toBe('Undo: settings');

		await fireEvent.click(button('Add package'));
		await type('Pin count', '8');
		await fireEvent.click(button('Confirm'));
		await settle();
		expect(offered('Undo')?.[0]).toBe('Undo: addition of “8 pin DIP”');
		await fireEvent.click(entry('Undo'));
		await settle();
		expect(mod.packages.map((pckg) => pckg.name)).toEqual(['20 pin DIP', '40 pin PLCC']);
		expect(offered('Undo')?.[0]).toBe('Undo: settings');
	});
});

describe('the keys', () => {
	it('undo a deletion as the bar does, exactly, and the bar goes; both redo keys put it back', async () => {
		const original = writeModFile(mod);
		await fireEvent.click(within(row('40 pin PLCC') as HTMLElement).getByRole('button', { name: 'Delete package' }));
		const deleted = writeModFile(mod);
		expect(document.querySelector('footer.bottom-notif')).not.toBeNull();
		await press('z');
		expect([writeModFile(mod), document.querySelector('footer.bottom-notif')]).toEqual([original, null]);
		expect(offered('Redo')?.[0]).toBe('Redo: deletion of “40 pin PLCC”');
		await press('Z', { shiftKey: true });
		expect(writeModFile(mod)).toBe(deleted);
		await press('z');
		await press('y');
		expect([writeModFile(mod), document.querySelector('footer.bottom-notif')]).toEqual([deleted, null]);
	});

	it('work in the table only, and never in a text field', async () => {
		await editCost('20 pin DIP', '77');
		await fireEvent.click(button('Mod settings'));
		screen.getByLabelText(/^Mod version/).focus();
		await press('z');
		(document.activeElement as HTMLElement).blur();
		await press('z');
		expect(mod.packages[0].cost).toBe(77);
		await fireEvent.click(button('Mod settings'));
		await press('z');
		expect(mod.packages[0].cost).toBe(1200);
	});
});

it('redraws only the row a step touched, and a row whose record changed in place', async () => {
	await editCost('40 pin PLCC', '77');
	const [dip, plcc] = [row('20 pin DIP'), row('40 pin PLCC')];
	await press('z');
	expect(row('20 pin DIP')).toBe(dip);
	expect(row('40 pin PLCC')).not.toBe(plcc);
	mod.packages[0].cost = 5;
	await press('Z', { shiftKey: true });
	expect(row('20 pin DIP')?.textContent).toContain('$5');
});

it('shows the mod saved when the history leads back to what was saved, and unsaved when it leads away', async () => {
	await editCost('20 pin DIP', '77');
	host.saveAnswers.push('/tmp/tiny.fkmod');
	await fireEvent.click(button('Save mod file (unsaved changes)'));
	await settle();
	await editCost('20 pin DIP', '78');
	const states = [];
	for (const [key, init] of [['z', {}], ['z', {}], ['y', {}], ['y', {}]] as const) {
		await press(key, init);
		states.push(get(session.unsaved));
	}
	expect(states).toEqual([false, true, false, true]);
});

it('belongs to the held mod: it outlives the editor, and another mod held starts afresh', async () => {
	await editCost('20 pin DIP', '77');
	cleanup(); // back to the menu, and on into the editor again
	render(EditorScreen, { context: new Map([[MOD_KEY, session]]) });
	expect(offered('Undo')?.[0]).toBe('Undo: edit of “20 pin DIP”');
	session.hold(modOf([packageOf('12 pin DIP')]));
	await settle();
	expect(get(session.history)).toEqual({ undo: undefined, redo: undefined });
});
