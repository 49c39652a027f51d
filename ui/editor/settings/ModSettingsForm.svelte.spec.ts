// @vitest-environment jsdom
import { fireEvent, render, screen } from '@testing-library/svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Mod, ModMeta } from '../../model';
import { ModSession } from '../../frame/mod_session';
import { MOD_KEY } from '../../frame/store';
import { FakeHost, settle } from '../../frame/testing/fake_host';
import EditorScreen from '../EditorScreen.svelte';

const STORED: ModMeta = {
	author: 'Ada',
	name: 'A mod whose name is 35 characters!!',
	version: '0.9',
	gameVersion: '0.2.11',
	toolVersion: '0.9.0'
};

let host: FakeHost;
beforeEach(() => {
	host = new FakeHost().install();
	vi.spyOn(window, 'scrollTo').mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

// The form is opened from the editor's sidebar, as the user opens it: the editor hands it a copy
// of the header, puts what it confirms into the mod and closes it.
async function show() {
	const mod: Mod = { meta: { ...STORED }, packages: [] };
	const session = new ModSession(mod);
	const published = vi.fn();
	session.store.subscribe(published);
	published.mockClear();
	const view = render(EditorScreen, { context: new Map([[MOD_KEY, session]]) });
	await fireEvent.click(screen.getByRole('button', { name: 'Mod settings' }));
	return { mod, published, session, unmount: view.unmount };
}

/** The editor took the form away and shows its table again. */
const closed = () => document.querySelector('form') === null && document.querySelector('table') !== null;

const field = (label: string) => screen.getByLabelText(label, { exact: false }) as HTMLInputElement;
const gameVersion = () => screen.getByText(/^Supported game version/).textContent;
const setTo = () => screen.queryByRole('button', { name: 'Set to 0.2.12' });

describe('the mod settings form', () => {
	it('counts the characters of each field, a longer text from a file above its limit', async () => {
		await show();
		expect(screen.getByText('35/30')).toBeTruthy();
		expect([field('Mod name').maxLength, field("Mod authors' names").maxLength, field('Mod version').maxLength]).toEqual([
			30, 24, 10
		]);
		await fireEvent.input(field('Mod version'), { target: { value: '1.0.0' } });
		expect(screen.getByText('5/10')).toBeTruthy();
	});

	it('offers "Set to" as the first submit button, so that Enter in a field presses it', async () => {
		const { mod } = await show();
		const form = field('Mod name').form!;
		const submitters = [...form.elements].filter((element) => (element as HTMLButtonElement).type === 'submit');
		expect(submitters.map((button) => button.textContent?.trim() || button.getAttribute('aria-label'))).toEqual([
			'Set to 0.2.12',
			'Confirm'
		]);

		await fireEvent.click(setTo()!);
		expect([gameVersion(), setTo()]).toEqual(['Supported game version0.2.12', null]);
		await fireEvent.click(screen.getByRole('button', { name: 'Cancel' }));
		expect([closed(), mod.meta]).toEqual([true, STORED]);
		expect(host.sent('appVersion')).toEqual([]);
	});

	it('applies the cleaned texts and the host version, publishes the mod and closes', async () => {
		host.version = '[1.0.0]';
		const { mod, published } = await show();
		await fireEvent.input(field('Mod name'), { target: { value: '  [My] Mod ' } });
		await fireEvent.click(screen.getByRole('button', { name: 'Confirm' }));
		await settle();
		expect(mod.meta).toEqual({ ...STORED, name: 'My Mod', toolVersion: '1.0.0' });
		expect([published.mock.calls, closed()]).toEqual([[[mod]], true]);
	});

	it('stays open showing the cleaned texts when the host cannot tell its version', async () => {
		vi.spyOn(console, 'error').mockImplementation(() => {});
		host.failNext.set('appVersion', 'no version');
		const { mod, published } = await show();
		await fireEvent.input(field('Mod name'), { target: { value: ' [New] ' } });
		await fireEvent.click(screen.getByRole('button', { name: 'Confirm' }));
		await settle();
		expect([field('Mod name').value, mod.meta, published.mock.calls.length, closed()]).toEqual([
			'New',
			STORED,
			0,
			false
		]);
	});

	it('takes no edits and no second confirmation while the version is asked, and applies what was cleaned', async () => {
		const { mod } = await show();
		await fireEvent.input(field('Mod name'), { target: { value: ' [My] Mod ' } });
		host.held.add('appVersion');
		await fireEvent.click(screen.getByRole('button', { name: 'Confirm' }));
		await fireEvent.click(screen.getByRole('button', { name: 'Confirm' }));
		const fields = [field('Mod name'), field("Mod authors' names"), field('Mod version')];
		expect(fields.map((input) => input.disabled)).toEqual([true, true, true]);
		expect([setTo(), screen.getByRole('button', { name: 'Confirm' })].map((button) => button?.hasAttribute('disabled'))).toEqual([true, true]);
		expect(screen.getByRole('button', { name: 'Cancel' }).hasAttribute('disabled')).toBe(false);
		// Whatever reaches the copy meanwhile is not applied.
		await fireEvent.input(fields[0], { target: { value: '[Typed] meanwhile' } });
		host.release('appVersion');
		await settle();
		expect(host.sent('appVersion')).toHaveLength(1);
		expect(mod.meta.name).toBe('My Mod');
	});

	it('applies nothing when it was closed before the host answered', async () => {
		const { mod, published, unmount } = await show();
		await fireEvent.input(field('Mod name'), { target: { value: 'New' } });
		// The host answers in a microtask: the form goes before it does.
		void fireEvent.click(screen.getByRole('button', { name: 'Confirm' }));
		unmount();
		await settle();
		expect([mod.meta, published.mock.calls.length]).toEqual([STORED, 0]);
	});
});

it('closes on Escape, from a field too, as its cancel button does, and focuses the sidebar entry again', async () => {
	const { mod } = await show();
	await fireEvent.input(field('Mod version'), { target: { value: '9' } });
	await fireEvent.keyDown(field('Mod version'), { key: 'Escape' });
	expect(closed()).toBe(true);
	expect(mod.meta).toEqual(STORED);
	await new Promise((resolve) => setTimeout(resolve));
	expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Mod settings' }));
});

