// @vitest-environment jsdom
import { render } from '@testing-library/svelte';
import { createRawSnippet } from 'svelte';
import { readable } from 'svelte/store';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import RootFrame from '../routes/+layout.svelte';
import { ModSession } from './mod_session';

function showFrame(): HTMLInputElement {
	const screen = createRawSnippet(() => ({ render: () => '<input type="text" name="field">' }));
	const { container } = render(RootFrame, { children: screen });
	return container.querySelector('input')!;
}

it('opens no context menu anywhere, text fields included', () => {
	const field = showFrame();
	for (const target of [field, document.body]) {
		const event = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
		target.dispatchEvent(event);
		expect(event.defaultPrevented).toBe(true);
	}
});

it.each([
	['F1', true],
	['F5', true],
	['F12', true],
	['F24', true],
	['F3', false],
	['F', false],
	['a', false],
	['5', false],
	['Enter', false],
	['Backspace', false]
])('key %s: default cancelled %s, and the screen still sees it', (key, cancelled) => {
	const field = showFrame();
	const seen: string[] = [];
	field.addEventListener('keydown', (event) => seen.push(event.key));
	const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true });
	field.dispatchEvent(event);
	expect(event.defaultPrevented).toBe(cancelled);
	expect(seen).toEqual([key]);
});

it.each([
	[1, true],
	[2, false],
	[3, false]
])('a click that is click number %i of a gesture acts: %s', (detail, acts) => {
	const screen = createRawSnippet(() => ({ render: () => '<input type="checkbox">' }));
	const { container } = render(RootFrame, { children: screen });
	const box = container.querySelector('input')!;
	let seen = 0;
	box.addEventListener('click', () => seen++);
	box.dispatchEvent(new MouseEvent('click', { detail, bubbles: true, cancelable: true }));
	expect(box.checked).toBe(acts);
	expect(seen).toBe(acts ? 1 : 0);
});

it('offers the host its calls on window.fkPage once the first screen is up', () => {
	const page = window as unknown as { fkPage?: Record<string, unknown> };
	page.fkPage = { openFile: () => {} };
	showFrame();
	expect(Object.keys(page.fkPage).sort()).toEqual(['openFile', 'saveBeforeClose', 'unsavedModName']);
	expect((page.fkPage.unsavedModName as () => unknown)()).toBeNull();
	delete page.fkPage;
});

describe('while the window waits for a save to close', () => {
	beforeEach(() => {
		vi.spyOn(ModSession.prototype, 'closingSave', 'get').mockReturnValue(readable(true));
	});
	afterEach(() => vi.restoreAllMocks());

	it.each([
		['keydown', () => new KeyboardEvent('keydown', { key: 'a', bubbles: true, cancelable: true })],
		['a press', () => new PointerEvent('pointerdown', { bubbles: true, cancelable: true })],
		['a click', () => new MouseEvent('click', { detail: 1, bubbles: true, cancelable: true })],
		['typed text', () => new InputEvent('beforeinput', { data: 'a', bubbles: true, cancelable: true })]
	])('%s does nothing and reaches no screen', (_, make) => {
		const field = showFrame();
		const event = make();
		const seen = vi.fn();
		field.addEventListener(event.type, seen);
		field.dispatchEvent(event);
		expect([event.defaultPrevented, seen.mock.calls.length]).toEqual([true, 0]);
	});
});
