// @vitest-environment jsdom
import { fireEvent, render, screen } from '@testing-library/svelte';
import { tick } from 'svelte';
import { get } from 'svelte/store';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { ModSession } from '../frame/mod_session';
import { navigate } from '../frame/navigation';
import { MOD_KEY } from '../frame/store';
import { FakeHost, settle } from '../frame/testing/fake_host';
import { readModFile, writeModFile, writeRecoveryCopy, type Mod } from '../model';
import { GUIDE_URL, STOREFRONT_NAME, STOREFRONT_URL } from './links';
import MainMenu from './MainMenu.svelte';

vi.mock('../frame/navigation', () => ({ navigate: vi.fn() }));

const PATH = '/home/user/tiny.fkmod';

function modFile(gameVersion: string): string {
	return writeModFile({
		meta: { author: 'Some Modder', name: 'Tiny Chips', version: '1.2', gameVersion, toolVersion: '1.0.0' },
		packages: [
			{ name: '20 pin DIP', cost: 1200, time: 5, unit: 10, perf: 1.5, stab: 2, build: 0.25, res: 1, maxClock: 5000, maxCore: '0', img: 'DIP18' }
		]
	});
}

function heldMod(name: string): Mod {
	return readModFile(modFile('0.2.12').replace('Tiny Chips', name).split('\n'))!;
}

let host: FakeHost;
beforeEach(() => {
	vi.mocked(navigate).mockClear();
	host = new FakeHost().install();
});

// The session outlives the menu: a file can be handed to it before the menu is shown.
let session: ModSession;
function showMenu(held?: Mod, shown = new ModSession(held)) {
	session = shown;
	const view = render(MainMenu, { context: new Map([[MOD_KEY, session]]) });
	return { store: session.store, ...view };
}
const openFile = (path: string, othersDropped: number) => session.openFile(path, othersDropped);

const button = (name: string | RegExp) => screen.queryByRole('button', { name });
const menuButtonStates = () =>
	screen.getAllByRole('button').map((b) => ({ text: b.textContent, disabled: (b as HTMLButtonElement).disabled }));

async function pressLoad(answer: string | null, text?: string): Promise<void> {
	host.openAnswers.push(answer);
	if (answer !== null && text !== undefined) host.files.set(answer, text);
	await fireEvent.click(button('Load Modification')!);
	await settle();
}

describe('main menu', () => {
	it('offers a new mod and loading on first start, and shows the version once the host answers', async () => {
		const { container } = showMenu();
		expect(menuButtonStates()).toEqual([
			{ text: 'New Modification', disabled: false },
			{ text: 'Load Modification', disabled: false }
		]);
		const [store, guide] = container.querySelectorAll('footer a');
		expect(store.textContent).toBe(`v by Quillon on ${STOREFRONT_NAME}`);
		await settle();
		expect(store.textContent).toBe(`v1.0.0 by Quillon on ${STOREFRONT_NAME}`);
		expect(guide.textContent).toBe('Guide');
		expect([store, guide].map((link) => [link.getAttribute('href'), link.getAttribute('target')])).toEqual([
			[STOREFRONT_URL, '_blank'],
			[GUIDE_URL, '_blank']
		]);
	});

	it('leaves the version out when the host refuses it', async () => {
		host.failNext.set('appVersion', 'no version');
		const { container } = showMenu();
		await settle();
		expect(container.querySelector('footer a')!.textContent).toBe(`v by Quillon on ${STOREFRONT_NAME}`);
	});

	it('offers to continue the held mod, naming it as plain text, and follows changes published in place', async () => {
		const mod = heldMod('<b>Chips</b> & co');
		const { store } = showMenu(mod);
		expect(menuButtonStates().map(({ text }) => text)).toEqual([
			'Continue Editing <b>Chips</b> & co',
			'New Modification',
			'Load Modification'
		]);
		mod.meta.name = 'Renamed';
		store.set(mod);
		await tick();
		expect(button('Continue Editing Renamed')).not.toBeNull();
	});

	it.each([
		['Continue Editing Tiny Chips', '/edit'],
		['New Modification', '/new']
	])('"%s" dims the screen and goes to %s', async (pressed, path) => {
		const { container } = showMenu(heldMod('Tiny Chips'));
		await fireEvent.click(button(pressed)!);
		expect(navigate).toHaveBeenCalledWith(path);
		expect(container.querySelector('.overlay')).not.toBeNull();
		expect(menuButtonStates()).toEqual([
			{ text: 'New Modification', disabled: true },
			{ text: 'Load Modification', disabled: true }
		]);
	});
});

describe('loading a mod file', () => {
	it('asks for one fkmod file, reads the chosen path and opens a mod of the supported version at once', async () => {
		const { store, container } = showMenu();
		await pressLoad(PATH, modFile('0.2.12'));
		expect(host.sent('pickOpenFile')[0].options).toEqual({
			filters: [{ name: 'Mod file', extensions: ['fkmod'] }],
			multiple: false
		});
		expect(host.sent('readFileText')[0].path).toBe(PATH);
		expect(get(store)).toEqual(readModFile(modFile('0.2.12').split('\n')));
		expect(navigate).toHaveBeenCalledWith('/edit');
		expect(container.querySelector('.overlay')).not.toBeNull();
	});

	it.each([
		['an empty file', () => host.files.set(PATH, ''), 'Given file is empty.'],
		['lines ending in CR LF', () => host.files.set(PATH, modFile('0.2.12').replaceAll('\n', '\r\n')), 'Given mod file is empty or invalid.'],
		['a single blank line', () => host.files.set(PATH, '\n'), 'Given mod file is empty or invalid.'],
		['spaces alone', () => host.files.set(PATH, '   '), 'Given mod file is empty or invalid.'],
		['a read refused by the host', () => host.failNext.set('readFileText', `path: ${PATH}: Permission denied (os error 13)`), `path: ${PATH}: Permission denied (os error 13)`],
		['a failed dialog', () => host.failNext.set('pickOpenFile', 'the dialog could not be shown'), 'the dialog could not be shown']
	])('reports %s and keeps the mod held before', async (_case, arrange, message) => {
		const earlier = heldMod('Earlier Mod');
		const { store, container } = showMenu(earlier);
		arrange();
		await pressLoad(PATH);
		expect(container.querySelector('.error-p')?.textContent).toBe(message);
		expect(get(store)).toBe(earlier);
		expect(button('Continue Editing Earlier Mod')).not.toBeNull();
		expect(navigate).not.toHaveBeenCalled();
	});

	it('does nothing on cancel but clear an earlier error', async () => {
		const { store, container } = showMenu();
		await pressLoad(PATH, '');
		expect(container.querySelector('.error-p')).not.toBeNull();
		await pressLoad(null);
		expect(container.querySelector('.error-p')).toBeNull();
		expect(host.sent('readFileText')).toHaveLength(1);
		expect(get(store)).toBeUndefined();
		expect(navigate).not.toHaveBeenCalled();
	});

	it.each(['0.2.11', '0.2.12 '])('warns about a mod made for game version "%s" before opening it', async (gameVersion) => {
		const { store, container } = showMenu(heldMod('Earlier Mod'));
		await pressLoad(PATH, modFile(gameVersion));
		expect(get(store)?.meta.gameVersion).toBe(gameVersion);
		expect(navigate).not.toHaveBeenCalled();

		const message = container.querySelector('.notification p')!;
		expect(message.innerHTML.replaceAll(/<!--.*?-->/g, '')).toBe(
			'This mod was created for a version of Fabrikor other than <strong>0.2.12</strong>.<br>' +
				'This version of the tool only supports 0.2.12, meaning there may be inconsistencies between what you see here and in the game.<br><br>' +
				"You can change the mod's supported game version in the settings after making sure it works to get rid of this warning."
		);
		expect(menuButtonStates()).toEqual([
			{ text: '', disabled: false }, // the warning's own button
			{ text: 'Continue Editing Tiny Chips', disabled: true },
			{ text: 'New Modification', disabled: true },
			{ text: 'Load Modification', disabled: true }
		]);
		expect(document.activeElement).toBe(button('Confirm')); // Enter answers it
		await fireEvent.keyDown(document.activeElement!, { key: 'n', ctrlKey: true });
		expect(navigate).not.toHaveBeenCalled();

		await fireEvent.click(button('Confirm')!);
		expect(navigate).toHaveBeenCalledWith('/edit');
		expect(container.querySelector('.notification')).toBeNull();
		expect(container.querySelector('.overlay')).not.toBeNull();
	});
});

describe('shortcuts', () => {
	it('starts a new mod with Ctrl+N and loads with Ctrl+O, as their buttons show', async () => {
		showMenu();
		expect(button('New Modification')!.getAttribute('aria-keyshortcuts')).toBe('Control+N');
		expect(button('New Modification')!.dataset.tooltip).toBe('Ctrl+N');
		expect(button('Load Modification')!.getAttribute('aria-keyshortcuts')).toBe('Control+O');
		host.openAnswers.push(null);
		await fireEvent.keyDown(document.body, { key: 'o', ctrlKey: true });
		await settle();
		expect(host.sent('pickOpenFile')).toHaveLength(1);
		await fireEvent.keyDown(document.body, { key: 'n', ctrlKey: true });
		expect(navigate).toHaveBeenCalledWith('/new');
		// Leaving: the buttons are disabled, and so are their keys.
		await fireEvent.keyDown(document.body, { key: 'o', ctrlKey: true });
		await settle();
		expect(host.sent('pickOpenFile')).toHaveLength(1);
	});
});

describe('replacing a mod with unsaved changes', () => {
	// A held mod that was changed after it was loaded.
	function showChangedMod() {
		const held = heldMod('Held Mod');
		const view = showMenu(held);
		held.packages[0].cost = 1;
		view.store.set(held);
		return { held, ...view };
	}

	const question = () => document.querySelector('.notification p')?.textContent?.trim();

	it('sets the held mod\'s name apart from the words around it, offered and asked about', async () => {
		const { held, store } = showChangedMod();
		held.meta.name = 'Held \u202eMod';
		store.set(held);
		await tick();
		const isolated = () => [...document.querySelectorAll('bdi')].map((bdi) => [bdi.closest('button, p')?.tagName, bdi.textContent]);
		expect(isolated()).toEqual([['BUTTON', 'Held \u202eMod']]);
		await fireEvent.click(button('New Modification')!);
		await settle();
		expect(isolated()).toEqual([['P', 'Held \u202eMod'], ['BUTTON', 'Held \u202eMod']]);
	});

	it.each([
		['Load Modification', 'The mod “Held Mod” has unsaved changes.Loading another mod discards them.'],
		['New Modification', 'The mod “Held Mod” has unsaved changes.Creating a new mod discards them.']
	])('%s asks first; keeping the changes does nothing else', async (name, text) => {
		const { store, held } = showChangedMod();
		host.openAnswers.push(PATH);
		host.files.set(PATH, modFile('0.2.12'));
		await fireEvent.click(button(name)!);
		await settle();
		expect(question()).toBe(text);
		// Only what the menu asks when it is shown.
		const asked = host.sentBesideRecoveryCopies().filter((request) => !['appVersion', 'recoveredCopies'].includes(request.cmd));
		expect(asked).toEqual([]);
		expect(button('Load Modification')).toHaveProperty('disabled', true);
		await fireEvent.click(button('Keep Changes')!);
		await settle();
		expect(question()).toBeUndefined();
		expect(get(store)).toBe(held);
		expect(navigate).not.toHaveBeenCalled();
	});

	it('discarding goes on with the load, and the loaded mod counts as unchanged', async () => {
		const { store } = showChangedMod();
		host.openAnswers.push(PATH);
		host.files.set(PATH, modFile('0.2.12'));
		await fireEvent.click(button('Load Modification')!);
		await settle();
		await fireEvent.click(button('Discard Changes')!);
		await settle();
		expect(get(store)?.meta.name).toBe('Tiny Chips');
		expect(navigate).toHaveBeenCalledWith('/edit');
		expect(session.unsavedModName()).toBeNull();
	});

	it('discarding goes on to the new-mod screen', async () => {
		showChangedMod();
		await fireEvent.click(button('New Modification')!);
		await fireEvent.click(button('Discard Changes')!);
		await settle();
		expect(navigate).toHaveBeenCalledWith('/new');
	});

	it('asks nothing again for a handed file that the editor asked about', async () => {
		const held = heldMod('Held Mod');
		const handedTo = new ModSession(held);
		held.packages[0].cost = 1;
		handedTo.publish(held);
		const detach = handedTo.attachEditor({
			formChanged: () => true,
			confirmForm: async () => true,
			showSaveProblem: () => {},
			showSaved: () => {},
			askToDiscard: async () => true
		});
		host.files.set(PATH, modFile('0.2.12'));
		history.pushState({}, '', '/edit');
		const opened = handedTo.openFile(PATH, 0);
		await settle();
		detach();
		history.pushState({}, '', '/');
		const { store } = showMenu(undefined, handedTo);
		await opened;
		expect(question()).toBeUndefined();
		expect(get(store)?.meta.name).toBe('Tiny Chips');
	});

	it('asks nothing for a mod as it was loaded', async () => {
		showMenu(heldMod('Held Mod'));
		await fireEvent.click(button('New Modification')!);
		await settle();
		expect(question()).toBeUndefined();
		expect(navigate).toHaveBeenCalledWith('/new');
	});
});

describe('one load at a time', () => {
	it('asks for one dialog however often Load is pressed while a load runs', async () => {
		showMenu();
		host.openAnswers.push(PATH);
		host.files.set(PATH, modFile('0.2.11'));
		host.held.add('pickOpenFile');
		await fireEvent.click(button('Load Modification')!);
		await fireEvent.click(button('Load Modification')!);
		host.release('pickOpenFile');
		await settle();
		expect(host.sent('pickOpenFile')).toHaveLength(1);
	});

	it('drops the answer of a load once the menu is being left', async () => {
		const { store } = showMenu(heldMod('Held Mod'));
		host.openAnswers.push(PATH);
		host.files.set(PATH, modFile('0.2.11'));
		host.held.add('pickOpenFile');
		await fireEvent.click(button('Load Modification')!);
		await fireEvent.click(button(/Continue Editing/)!);
		host.release('pickOpenFile');
		await settle();
		expect(get(store)?.meta.name).toBe('Held Mod');
		expect(document.querySelector('.notification')).toBeNull();
	});
});

describe('a file handed over by the desktop (the command line, a drop)', () => {
	it('runs the load flow on it without the dialog', async () => {
		host.files.set(PATH, modFile('0.2.12'));
		const { store } = showMenu();
		await openFile(PATH, 0);
		expect(host.sent('pickOpenFile')).toEqual([]);
		expect(host.sent('readFileText').map((request) => request.path)).toEqual([PATH]);
		expect(get(store)?.meta.name).toBe('Tiny Chips');
		expect(navigate).toHaveBeenCalledWith('/edit');
	});

	it('shows the load flow\'s message, and a newer file replaces an earlier warning', async () => {
		host.files.set(PATH, modFile('0.2.11'));
		const { container } = showMenu();
		await openFile(PATH, 0);
		expect(container.querySelector('.notification')).not.toBeNull();
		host.failNext.set('readFileText', `path: ${PATH}: No such file or directory (os error 2)`);
		await openFile(PATH, 0);
		expect(container.querySelector('.notification')).toBeNull();
		expect(container.querySelector('.error-p')?.textContent).toBe(`path: ${PATH}: No such file or directory (os error 2)`);
	});

	it('says first that only the first of several dropped files is loaded', async () => {
		host.files.set(PATH, modFile('0.2.12'));
		const { store, container } = showMenu();
		const opened = openFile(PATH, 2);
		await tick();
		expect(container.querySelector('.notification p')?.textContent?.trim()).toBe(
			'Only the first of the 3 dropped files is loaded: tiny.fkmod'
		);
		expect(host.sent('readFileText')).toEqual([]);
		await fireEvent.click(button('Confirm')!);
		await opened;
		expect(container.querySelector('.notification')).toBeNull();
		expect(get(store)?.meta.name).toBe('Tiny Chips');
	});

	it('goes to the menu from another screen; the menu then loads the file', async () => {
		host.files.set(PATH, modFile('0.2.12'));
		history.pushState({}, '', '/edit');
		const handedTo = new ModSession();
		const opened = handedTo.openFile(PATH, 0);
		expect(navigate).toHaveBeenCalledWith('/');
		history.pushState({}, '', '/');
		const { store } = showMenu(undefined, handedTo);
		await opened;
		expect(get(store)?.meta.name).toBe('Tiny Chips');
	});

});

describe('recovered changes', () => {
	const copyOf = (name: string, time: number) =>
		writeRecoveryCopy({ mod: heldMod(name), time, file: `/mods/${name}.fkmod` });
	const offerLines = () => screen.queryAllByRole('listitem').map((line) => line.querySelector('p')?.textContent?.trim());

	it('are offered first, newest first, one line each; a copy that holds no mod is not offered', async () => {
		const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
		host.leftCopies.set('a', copyOf('Older', Date.UTC(2026, 11, 12, 9, 5)));
		host.leftCopies.set('b', copyOf('Newer', Date.UTC(2026, 11, 13, 14, 30)));
		host.leftCopies.set('c', '{"format":"fk-mod-tool recovery copy"}');
		showMenu(heldMod('Held'));
		await settle();
		const at = (time: number) => new Intl.DateTimeFormat('en-GB', { dateStyle: 'medium', timeStyle: 'short' }).format(time);
		expect(offerLines()).toEqual([
			`Unsaved changes to the mod “Newer” were recovered (${at(Date.UTC(2026, 11, 13, 14, 30))}).`,
			`Unsaved changes to the mod “Older” were recovered (${at(Date.UTC(2026, 11, 12, 9, 5))}).`
		]);
		expect(screen.getAllByRole('button').map((b) => b.textContent?.trim()).slice(0, 5)).toEqual([
			'Restore',
			'Discard',
			'Restore',
			'Discard',
			'Continue Editing Held'
		]);
		expect(warn).toHaveBeenCalledOnce();
		warn.mockRestore();
	});

	it('restore into the editor as unsaved, after asking about the held mod’s changes', async () => {
		host.leftCopies.set('a', copyOf('Recovered', 5));
		const held = heldMod('Held');
		const { store } = showMenu(held);
		held.meta.version = '2';
		store.set(held);
		await settle();
		await fireEvent.click(button('Restore')!);
		expect(screen.getByRole('alertdialog').textContent).toContain('Restoring the recovered changes discards them.');
		await fireEvent.click(button('Discard Changes')!);
		await settle();
		expect(host.sent('restoreRecoveryCopy').map((request) => request.id)).toEqual(['a']);
		expect(get(store)).toEqual(heldMod('Recovered'));
		expect(session.unsavedModName()).toBe('Recovered');
		expect(navigate).toHaveBeenCalledWith('/edit');
	});

	it('are discarded one at a time, and asked for once per page', async () => {
		host.leftCopies.set('a', copyOf('First', 5));
		host.leftCopies.set('b', copyOf('Second', 6));
		const { unmount } = showMenu();
		await settle();
		await fireEvent.click(screen.getAllByRole('button', { name: 'Discard' })[0]);
		await settle();
		expect(host.sent('discardRecoveryCopy').map((request) => request.id)).toEqual(['b']);
		expect(offerLines()).toHaveLength(1);
		unmount();
		showMenu(undefined, session);
		await settle();
		expect(offerLines()).toHaveLength(1);
		expect(host.sent('recoveredCopies')).toHaveLength(1);
	});
});
