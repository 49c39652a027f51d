// @vitest-environment jsdom
import { fireEvent, render, screen } from '@testing-library/svelte';
import { tick } from 'svelte';
import { describe, expect, it, vi } from 'vitest';
import { noteInputKind } from './keyboard_focus';
import Notification from './Notification.svelte';

it('inserts a ready-made message as markup and calls onOk on each press, staying up', async () => {
	const onOk = vi.fn();
	const { container } = render(Notification, { onOk, html: '<strong>Name</strong> is taken.<br>Try another.' });
	expect(container.querySelector('p')!.innerHTML).toContain('<strong>Name</strong> is taken.<br>Try another.');
	await fireEvent.click(screen.getByRole('button', { name: 'Confirm' }));
	await fireEvent.click(screen.getByRole('button', { name: 'Confirm' }));
	expect(onOk).toHaveBeenCalledTimes(2);
	expect(container.querySelector('.overlay')).not.toBeNull();
});

it('does nothing on a press without onOk, and stays up', async () => {
	const { container } = render(Notification, { html: 'Saved.' });
	await fireEvent.click(screen.getByRole('button', { name: 'Confirm' }));
	expect(container.querySelector('.overlay p')!.textContent).toBe('Saved.');
});

it('takes the focus for its button while it is up, and gives it back when it goes', async () => {
	const before = document.body.appendChild(document.createElement('button'));
	before.focus();
	const { unmount } = render(Notification, { html: 'Saved.' });
	expect(screen.getByRole('alertdialog', { name: 'Saved.' })).toBeTruthy();
	expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Confirm' }));
	unmount();
	await tick();
	expect(document.activeElement).toBe(before);
	before.remove();
});

it('asks a question with a way back: two worded buttons, the way back first', async () => {
	const onOk = vi.fn();
	const onCancel = vi.fn();
	const { container } = render(Notification, {
		html: 'Discard?',
		okText: 'Discard Changes',
		cancelText: 'Keep Editing',
		onOk,
		onCancel
	});
	const buttons = [...container.querySelectorAll('.btn-row button')];
	expect(buttons.map((button) => button.textContent)).toEqual(['Keep Editing', 'Discard Changes']);
	expect(screen.queryByRole('button', { name: 'Confirm' })).toBeNull();
	await fireEvent.click(buttons[0]);
	expect([onCancel.mock.calls.length, onOk.mock.calls.length]).toEqual([1, 0]);
	await fireEvent.click(buttons[1]);
	expect([onCancel.mock.calls.length, onOk.mock.calls.length]).toEqual([1, 1]);
});

it('blocks the page behind it while it is up, until the last of two messages goes', () => {
	const page = document.body.appendChild(document.createElement('button'));
	const inertOfItsOwn = document.body.appendChild(document.createElement('div'));
	inertOfItsOwn.setAttribute('inert', '');
	const first = render(Notification, { html: 'First.' });
	const second = render(Notification, { html: 'Second.' });
	const blocked = () => [page, first.container, inertOfItsOwn].map((element) => element.hasAttribute('inert'));
	expect(blocked()).toEqual([true, true, true]);
	expect(second.container.closest('[inert]')).toBeNull();
	first.unmount();
	expect(blocked()).toEqual([true, true, true]);
	second.unmount();
	expect(blocked()).toEqual([false, false, true]);
	page.remove();
	inertOfItsOwn.remove();
});

describe('by the keyboard, however it was raised', () => {
	const key = (key: string, init: KeyboardEventInit = {}) =>
		fireEvent.keyDown(document.activeElement ?? document.body, { key, ...init });

	it('takes the focus for its button after a pointer press too', () => {
		noteInputKind(new Event('pointerdown'));
		render(Notification, { html: 'Refused.' });
		expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Confirm' }));
		noteInputKind(new Event('keydown'));
	});

	it('keeps Tab among its buttons, both ways', async () => {
		render(Notification, { html: 'Discard?', okText: 'Discard', cancelText: 'Keep', onOk: vi.fn(), onCancel: vi.fn() });
		const focusedAfter = async (keys: [string, KeyboardEventInit?][]) => {
			const names = [];
			for (const [name, init] of keys) {
				await key(name, init);
				names.push(document.activeElement?.textContent);
			}
			return names;
		};
		expect(await focusedAfter([['Tab'], ['Tab'], ['Tab', { shiftKey: true }], ['Tab', { shiftKey: true }]])).toEqual([
			'Discard',
			'Keep',
			'Discard',
			'Keep'
		]);
	});

	it.each([
		['Enter, with the focus taken away from its button', 'Enter'],
		['Escape', 'Escape']
	])('answers a message of one button with %s', async (_, name) => {
		const onOk = vi.fn();
		render(Notification, { html: 'Refused.', onOk });
		(document.activeElement as HTMLElement).blur();
		await key(name);
		expect(onOk).toHaveBeenCalledOnce();
	});

	it('leaves Escape alone in a question, and answers Enter with the way back when nothing is focused', async () => {
		const onOk = vi.fn();
		const onCancel = vi.fn();
		render(Notification, { html: 'Discard?', okText: 'Discard', cancelText: 'Keep', onOk, onCancel });
		await key('Escape');
		(document.activeElement as HTMLElement).blur();
		await key('Enter');
		expect([onCancel.mock.calls.length, onOk.mock.calls.length]).toEqual([1, 0]);
	});

	it('answers only the message shown last', async () => {
		const first = vi.fn();
		const second = vi.fn();
		render(Notification, { html: 'First.', onOk: first });
		render(Notification, { html: 'Second.', onOk: second });
		await key('Escape');
		expect([first.mock.calls.length, second.mock.calls.length]).toEqual([0, 1]);
	});
});
