// @vitest-environment jsdom
import { fireEvent, render, screen } from '@testing-library/svelte';
import { get } from 'svelte/store';
import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { navigate } from '../frame/navigation';
import { ModSession } from '../frame/mod_session';
import { MOD_KEY } from '../frame/store';
import { FakeHost, settle } from '../frame/testing/fake_host';
import type { Mod } from '../model';
import NewModScreen from './NewModScreen.svelte';

vi.mock('../frame/navigation', () => ({ navigate: vi.fn() }));

// The router takes over every submission in the real page; here it only must not leave jsdom.
const keepPage = (event: Event) => event.preventDefault();
beforeAll(() => window.addEventListener('submit', keepPage));
afterAll(() => window.removeEventListener('submit', keepPage));

let host: FakeHost;
beforeEach(() => {
	vi.mocked(navigate).mockClear();
	host = new FakeHost().install();
});

function showScreen(held?: Mod) {
	const session = new ModSession(held);
	const store = session.store;
	const view = render(NewModScreen, { context: new Map([[MOD_KEY, session]]) });
	const field = (name: string) => view.container.querySelector(`input[name="${name}"]`) as HTMLInputElement;
	const fields = [field('mod name'), field('mod author'), field('mod version')];
	return { store, fields, ...view };
}

async function typeInto(field: HTMLInputElement, text: string): Promise<void> {
	await fireEvent.input(field, { target: { value: text } });
}

async function fillIn(fields: HTMLInputElement[], texts: string[]): Promise<void> {
	for (const [i, text] of texts.entries()) await typeInto(fields[i], text);
}

const confirmButton = () => screen.getByRole('button', { name: 'Confirm' });
const flagged = (fields: HTMLInputElement[]) => fields.map((field) => field.classList.contains('error'));
const message = (container: HTMLElement) => container.querySelector('.error-p')?.textContent;

describe('new-mod screen', () => {
	it('shows empty labelled fields with their limits, counters and length bars', async () => {
		const { fields, container } = showScreen();
		expect(fields.map((f) => [f.labels?.[0].firstChild?.textContent?.trim(), f.maxLength, f.value, f.autocomplete, f.getAttribute('spellcheck')])).toEqual([
			['Mod name', 30, '', 'off', 'false'],
			["Mod authors' names", 24, '', 'off', 'false'],
			['Mod version', 10, '', 'off', 'false']
		]);
		await typeInto(fields[0], 'Tiny Chips');
		await typeInto(fields[1], 'Someone');
		const counters = [...container.querySelectorAll('.text-length')].map((c) => c.textContent);
		expect(counters).toEqual(['10/30', '7/24', '0/10']);
		const bars = [...container.querySelectorAll<HTMLElement>('.length-bar')].map((bar) => bar.style.width);
		expect(bars.map(parseFloat)).toEqual([(10 / 30) * 100, (7 / 24) * 100]);
	});

	it.each([
		{ typed: ['', '', ''], shown: ['', '', ''], flags: [true, true, true], text: 'All fields must be filled in!' },
		{ typed: ['[Mod]', '', ''], shown: ['[Mod]', '', ''], flags: [true, true, true], text: 'Names must not contain square brackets []!' },
		{ typed: ['Mod]', 'Me', '1.0'], shown: ['Mod]', 'Me', '1.0'], flags: [true, false, false], text: 'Names must not contain square brackets []!' },
		{ typed: ['   ', 'Me', '1.0'], shown: ['', 'Me', '1.0'], flags: [true, false, false], text: 'All fields must be filled in!' },
		{ typed: ['  My  Mod ', ' [Me] ', '\t1 '], shown: ['My  Mod', '[Me]', '1'], flags: [false, true, false], text: 'Names must not contain square brackets []!' },
		{ typed: ['Mod', 'Me', 'v[2'], shown: ['Mod', 'Me', 'v[2'], flags: [false, false, true], text: 'Names must not contain square brackets []!' }
	])('refuses $typed: flags $flags, says "$text"', async ({ typed, shown, flags, text }) => {
		const { store, fields, container } = showScreen();
		await fillIn(fields, typed);
		await fireEvent.click(confirmButton());
		await settle();
		expect(fields.map((f) => f.value)).toEqual(shown);
		expect(flagged(fields)).toEqual(flags);
		expect(message(container)).toBe(text);
		expect(host.sent('appVersion')).toEqual([]);
		expect(get(store)).toBeUndefined();
		expect(navigate).not.toHaveBeenCalled();
	});

	it.each([
		['the confirm button', () => fireEvent.click(confirmButton())],
		['a submission from a field (Enter)', (form: HTMLFormElement) => form.requestSubmit()]
	])('creates an empty mod of the longest allowed texts with %s, then opens the editor', async (_how, confirm) => {
		host.version = '1.0.0-test build';
		const { store, fields, container } = showScreen();
		await fillIn(fields, ['N'.repeat(30), ' ' + 'A'.repeat(24), 'V'.repeat(10) + ' ']);
		await confirm(container.querySelector('form')!);
		await settle();
		expect(host.sent('appVersion')).toHaveLength(1);
		expect(get(store)).toEqual({
			meta: { name: 'N'.repeat(30), author: 'A'.repeat(24), version: 'V'.repeat(10), gameVersion: '0.2.12', toolVersion: '1.0.0-test build' },
			packages: [],
			research: []
		});
		expect(navigate).toHaveBeenCalledWith('/edit');
		expect(message(container)).toBeUndefined();
	});

	it('keeps a flag while the field is typed in, clears it when the change is committed, and keeps the message', async () => {
		const { fields, container } = showScreen();
		await fireEvent.click(confirmButton());
		await typeInto(fields[0], 'Tiny Chips');
		expect(flagged(fields)).toEqual([true, true, true]);
		await fireEvent.change(fields[0]);
		expect(flagged(fields)).toEqual([false, true, true]);
		expect(message(container)).toBe('All fields must be filled in!');
	});

	it('creates nothing when the host does not tell its version', async () => {
		const logged = vi.spyOn(console, 'error').mockImplementation(() => {});
		host.failNext.set('appVersion', 'no version');
		const { store, fields, container } = showScreen();
		await fillIn(fields, ['Mod', 'Me', '1']);
		await fireEvent.click(confirmButton());
		await settle();
		expect(get(store)).toBeUndefined();
		expect(navigate).not.toHaveBeenCalled();
		expect(message(container)).toBeUndefined();
		logged.mockRestore();
	});

	it('goes back to the menu on cancel and leaves the held mod alone', async () => {
		const held = { meta: { name: 'Held', author: 'A', version: '1', gameVersion: '0.2.12', toolVersion: '1.0.0' }, packages: [] };
		const { store, fields } = showScreen(held);
		await fillIn(fields, ['Other', 'B', '2']);
		await fireEvent.click(screen.getByRole('button', { name: 'Cancel' }));
		expect(navigate).toHaveBeenCalledWith('/');
		expect(get(store)).toBe(held);
		expect(host.sent('appVersion')).toEqual([]);
	});

	it('drops the version answer that arrives after cancel', async () => {
		const held = { meta: { name: 'Held', author: 'A', version: '1', gameVersion: '0.2.12', toolVersion: '1.0.0' }, packages: [] };
		const { store, fields } = showScreen(held);
		await fillIn(fields, ['Other', 'B', '2']);
		host.held.add('appVersion');
		await fireEvent.click(confirmButton());
		await fireEvent.click(screen.getByRole('button', { name: 'Cancel' }));
		host.release('appVersion');
		await settle();
		expect(host.sent('appVersion')).toHaveLength(1);
		expect(get(store)).toBe(held);
		expect(vi.mocked(navigate).mock.calls).toEqual([['/']]);
	});

	it('makes one mod however often it is confirmed while the version is asked', async () => {
		const { store, fields, container } = showScreen();
		await fillIn(fields, ['Mod', 'Me', '1']);
		host.held.add('appVersion');
		await fireEvent.click(confirmButton());
		(container.querySelector('form') as HTMLFormElement).requestSubmit();
		host.release('appVersion');
		await settle();
		expect(host.sent('appVersion')).toHaveLength(1);
		expect(get(store)?.meta.name).toBe('Mod');
		expect(vi.mocked(navigate).mock.calls).toEqual([['/edit']]);
	});
});
