// @vitest-environment jsdom
import { afterEach, describe, expect, it, vi } from 'vitest';
import { keysLabel, matchesKeys, shortcutHandler, type Shortcut } from './shortcuts';

const press = (init: KeyboardEventInit) => new KeyboardEvent('keydown', { bubbles: true, cancelable: true, ...init });

describe('matching keys', () => {
	it.each([
		['Control+S', { key: 's', code: 'KeyS', ctrlKey: true }, true],
		['Control+S', { key: 'S', code: 'KeyS', ctrlKey: true }, true], // Caps Lock
		['Control+S', { key: 's', code: 'KeyS' }, false],
		['Control+S', { key: 'S', code: 'KeyS', ctrlKey: true, shiftKey: true }, false],
		['Control+S', { key: 's', code: 'KeyS', ctrlKey: true, altKey: true }, false],
		['Control+Z', { key: 'z', code: 'KeyY', ctrlKey: true }, true], // a German layout: the letter counts
		['Control+Z', { key: 'y', code: 'KeyZ', ctrlKey: true }, false],
		['Control+S', { key: 'ы', code: 'KeyS', ctrlKey: true }, true], // a Russian layout: the key's place counts
		['Escape', { key: 'Escape', code: 'Escape' }, true],
		['Escape', { key: 'Escape', code: 'Escape', ctrlKey: true }, false],
		['Escape', { key: 'Enter', code: 'Enter' }, false],
		['Control+Shift+Z Control+Y', { key: 'Z', code: 'KeyZ', ctrlKey: true, shiftKey: true }, true],
		['Control+Shift+Z Control+Y', { key: 'y', code: 'KeyY', ctrlKey: true }, true],
		['Control+Shift+Z Control+Y', { key: 'z', code: 'KeyZ', ctrlKey: true }, false]
	])('%s against %o: %s', (keys, init, expected) => {
		expect(matchesKeys(press(init), keys)).toBe(expected);
	});

	it.each([
		['Control+S', 'Ctrl+S'],
		['Control+Shift+Z', 'Ctrl+Shift+Z'],
		['Escape', 'Esc']
	])('shows %s as %s', (keys, label) => {
		expect(keysLabel(keys)).toBe(label);
	});
});

describe('the handler', () => {
	let handler: (event: KeyboardEvent) => void;
	afterEach(() => {
		removeEventListener('keydown', handler);
		document.body.replaceChildren();
	});

	function setUp(shortcuts: Omit<Shortcut, 'run'>[]) {
		const runs = shortcuts.map(() => vi.fn());
		handler = shortcutHandler(() => shortcuts.map((shortcut, i) => ({ ...shortcut, run: runs[i] })));
		addEventListener('keydown', handler);
		return runs;
	}

	const inside = (html: string): HTMLElement => {
		document.body.innerHTML = html;
		return document.body.firstElementChild as HTMLElement;
	};

	it('runs the matching shortcut once and takes the key from the page', () => {
		const [save, undo] = setUp([{ keys: 'Control+S' }, { keys: 'Control+Z' }]);
		const event = press({ key: 's', ctrlKey: true });
		document.body.dispatchEvent(event);
		expect(save).toHaveBeenCalledOnce();
		expect(undo).not.toHaveBeenCalled();
		expect(event.defaultPrevented).toBe(true);
	});

	it.each([
		['a text field', '<input type="text">', 'Control+Z', false],
		['a number field', '<input type="number">', 'Control+Z', false],
		['a text area', '<textarea></textarea>', 'Control+Z', false],
		['a check box', '<input type="checkbox">', 'Control+Z', true],
		['a button', '<button>Go</button>', 'Control+Z', true],
		['a selector', '<select><option>A</option></select>', 'Control+Z', true]
	])('from %s, a shortcut kept out of text fields fires: %s', (_, html, keys, fires) => {
		const [run] = setUp([{ keys }]);
		inside(html).dispatchEvent(press({ key: 'z', ctrlKey: true }));
		expect(run).toHaveBeenCalledTimes(fires ? 1 : 0);
	});

	it('fires from a text field when declared so', () => {
		const [save] = setUp([{ keys: 'Control+S', inTextField: true }]);
		inside('<input type="text">').dispatchEvent(press({ key: 's', ctrlKey: true }));
		expect(save).toHaveBeenCalledOnce();
	});

	it.each([
		['while its control is unavailable', { enabled: false }, {}, ''],
		['for a key a control has handled', {}, {}, 'handled'],
		['for a held key repeating', {}, { repeat: true }, ''],
		['while a message blocks the screen', {}, {}, '<div aria-modal="true"><button>OK</button></div>']
	])('does nothing %s', (_, declared, init, setting) => {
		const [run] = setUp([{ keys: 'Control+S', ...declared }]);
		if (setting.startsWith('<')) inside(setting);
		const event = press({ key: 's', ctrlKey: true, ...init });
		if (setting === 'handled') event.preventDefault();
		document.body.dispatchEvent(event);
		expect(run).not.toHaveBeenCalled();
	});
});
