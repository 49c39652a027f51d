import { describe, expect, it } from 'vitest';
import { windowTitle } from './window_title';

describe('the window title', () => {
	it.each([
		[undefined, 'FK Mod Tool'],
		[{ name: 'Tiny Chips', file: null, unsaved: false }, 'Tiny Chips \u2022 FK Mod Tool'],
		[{ name: 'Tiny Chips', file: null, unsaved: true }, '*Tiny Chips \u2022 FK Mod Tool'],
		[{ name: 'Tiny Chips', file: '/mods/tiny.fkmod', unsaved: false }, 'tiny.fkmod \u2022 FK Mod Tool'],
		[{ name: 'Tiny Chips', file: '/mods/tiny.fkmod', unsaved: true }, '*tiny.fkmod \u2022 FK Mod Tool']
	])('for %j is %j', (held, title) => {
		expect(windowTitle(held)).toBe(title);
	});
});
