// @vitest-environment jsdom
// Edits in an open form are unsaved work: the window's close question and a handed file count
// them, and "Save…" confirms the form through its own checks before it saves.
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { get } from 'svelte/store';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ModSession } from '../frame/mod_session';
import { navigate } from '../frame/navigation';
import { MOD_KEY } from '../frame/store';
import { FakeHost, settle } from '../frame/testing/fake_host';
import { modOf, packageOf } from '../model/testing/records';
import EditorScreen from './EditorScreen.svelte';
import { PACKAGE_MESSAGES } from './package/package_messages';

vi.mock('../frame/navigation', () => ({ navigate: vi.fn() }));

let host: FakeHost;
let session: ModSession;
beforeEach(() => {
	host = new FakeHost().install();
	vi.mocked(navigate).mockClear();
	vi.spyOn(window, 'scrollTo').mockImplementation(() => {});
	session = new ModSession(modOf([packageOf('20 pin DIP', { cost: 1200 })]));
	render(EditorScreen, { context: new Map([[MOD_KEY, session]]) });
});
afterEach(() => {
	cleanup();
	vi.restoreAllMocks();
});

const field = (label: string | RegExp) => screen.getByLabelText(label) as HTMLInputElement;
const type = (label: string | RegExp, text: string) => fireEvent.input(field(label), { target: { value: text } });
const openPackage = () => fireEvent.click(document.querySelector('tr.package-item') as HTMLElement);
const openSettings = () => fireEvent.click(screen.getByRole('button', { name: 'Mod settings' }));
const formOpen = () => document.querySelector('.package-form, form') !== null;
const message = () => document.querySelector('.notification p')?.textContent?.trim();

describe.each([
	['the package form', openPackage, 'Design cost', '1200', '77', '|77|'],
	['the settings form', openSettings, /^Mod version/, '1.2', '7.5', '[Mod Version: 7.5]']
])('%s', (_, open, label, stored, edited, written) => {
	it('holds unsaved edits while a field differs from what it opened on', async () => {
		await open();
		expect(session.unsavedModName()).toBeNull();
		await type(label, edited);
		expect(session.unsavedModName()).toBe('Tiny Chips');
		await type(label, stored);
		expect(session.unsavedModName()).toBeNull();
	});

	it('is confirmed by "Save…" before the mod is saved, and the window may close', async () => {
		await open();
		await type(label, edited);
		host.saveAnswers.push('/tmp/tiny.fkmod');
		expect(await session.saveBeforeClose()).toBe(true);
		expect(host.files.get('/tmp/tiny.fkmod')).toContain(written);
		expect(formOpen()).toBe(false);
		expect(session.unsavedModName()).toBeNull();
	});
});

it('keeps the window open when the package form refuses its edits, showing its message', async () => {
	await openPackage();
	await type('Pin count', '');
	expect(await session.saveBeforeClose()).toBe(false);
	expect(message()).toBe(PACKAGE_MESSAGES.pinCount.replace(/<[^>]+>/g, ''));
	expect(host.sent('pickSaveFile')).toEqual([]);
	expect(formOpen()).toBe(true);
});

it('asks before a handed file replaces the editor while a form holds edits', async () => {
	await openPackage();
	await type('Design cost', '77');
	void session.openFile('/tmp/other.fkmod', 0);
	await settle();
	expect(message()).toBe('The mod “Tiny Chips” has unsaved changes.Loading another mod discards them.');
	await fireEvent.click(screen.getByRole('button', { name: 'Keep Changes' }));
	expect([message(), formOpen(), vi.mocked(navigate).mock.calls]).toEqual([undefined, true, []]);

	void session.openFile('/tmp/other.fkmod', 0);
	await settle();
	await fireEvent.click(screen.getByRole('button', { name: 'Discard Changes' }));
	await settle();
	// The menu takes the file with the answer given, and asks no second time.
	const menuLoad = vi.fn(async () => {});
	session.takeHandedFiles(menuLoad);
	expect(menuLoad.mock.calls).toEqual([[{ path: '/tmp/other.fkmod', othersDropped: 0, discardAgreed: true }]]);
});

it('takes no input while a save for closing runs', async () => {
	await openPackage();
	await type('Design cost', '77');
	host.held.add('pickSaveFile');
	const closing = session.saveBeforeClose();
	await settle();
	expect(get(session.closingSave)).toBe(true);
	host.release('pickSaveFile');
	expect(await closing).toBe(false);
	expect(get(session.closingSave)).toBe(false);
});
