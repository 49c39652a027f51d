// @vitest-environment jsdom
// Finding a package by the table's filter and copying one, on the editor screen with the real
// package form: the filter is the screen's own and changes nothing in the mod; a copy goes into
// the mod only once the form confirms it.
import { cleanup, fireEvent, screen, within } from '@testing-library/svelte';
import { get } from 'svelte/store';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import type { ModSession } from '../frame/mod_session';
import { FakeHost, settle } from '../frame/testing/fake_host';
import { writeModFile, type Mod } from '../model';
import { modOf, packageOf, researchOf } from '../model/testing/records';
import { installInstantAnimations } from './testing/instant_animations';
import { renderEditor } from './testing/render_editor';

vi.mock('../frame/navigation', () => ({ navigate: vi.fn() }));

let session: ModSession;
let mod: Mod;
beforeAll(installInstantAnimations);
beforeEach(() => {
	new FakeHost().install();
	vi.spyOn(window, 'scrollTo').mockImplementation(() => {});
	mod = modOf(
		[
			packageOf('172 pin PLCC', { cost: 3, res: 0 }),
			packageOf('20 pin DIP', { cost: 1 }),
			packageOf('68 pin PLCC', { cost: 2 }),
			packageOf('21 pin DIP', { cost: 4 })
		],
		[researchOf('172 pin PLCC', { cost: 9000, x: 12 })]
	);
	session = renderEditor(mod);
});
afterEach(() => {
	cleanup();
	vi.restoreAllMocks();
});

const button = (name: string) => screen.getByRole('button', { name });
const field = () => screen.getByRole('searchbox', { name: 'Find package' });
const summary = () => document.getElementById(field().getAttribute('aria-describedby') ?? '')?.textContent;
const bodyRows = () => [...document.querySelectorAll('tbody tr.package-item')] as HTMLTableRowElement[];
/** Each row shown as its number and name. */
const shown = () => bodyRows().map((row) => `${row.cells[0].textContent} ${row.cells[2].textContent}`);
const rowNamed = (name: string) => bodyRows().find((row) => row.cells[2].textContent === name)!;
const inRow = (name: string, control: string) => within(rowNamed(name)).getByRole('button', { name: control });
const modNames = () => mod.packages.map((pckg) => pckg.name);
const typeFilter = (text: string) => fireEvent.input(field(), { target: { value: text } });
const pressOn = async (target: Element, key: string, init: KeyboardEventInit = {}) => {
	await fireEvent.keyDown(target, { key, ...init });
	await settle();
};

describe('the filter', () => {
	it('shows the packages whose name contains the text, in the sorted order, each under its number', async () => {
		await fireEvent.click(screen.getByRole('columnheader', { name: 'Cost' }));
		expect(summary()).toBe('4 packages');
		await typeFilter('  plcc ');
		expect(shown()).toEqual(['#2 68 pin PLCC', '#3 172 pin PLCC']);
		expect(summary()).toBe('2 of 4 packages');
		await fireEvent.click(screen.getByRole('columnheader', { name: 'Cost' }));
		expect(shown()).toEqual(['#2 172 pin PLCC', '#3 68 pin PLCC']);
		await typeFilter('PGA');
		expect([shown(), summary()]).toEqual([[], 'No package name contains “PGA”']);
		await typeFilter('');
		expect(shown()).toHaveLength(4);
		expect(modNames()).toEqual(['172 pin PLCC', '20 pin DIP', '68 pin PLCC', '21 pin DIP']);
	});

	it('takes the focus with Ctrl+F; Escape empties it, and a second Escape leaves it for the first row', async () => {
		await pressOn(document.body, 'f', { ctrlKey: true });
		expect(document.activeElement).toBe(field());
		expect(field().getAttribute('aria-keyshortcuts')).toBe('Control+F');
		await typeFilter('DIP');
		await pressOn(field(), 'Escape');
		expect([document.activeElement, summary()]).toEqual([field(), '4 packages']);
		await pressOn(field(), 'Escape');
		expect(document.activeElement).toBe(bodyRows()[0]);
	});

	it('deletes and restores the package of the row, the focus on the bin of the next row shown', async () => {
		await typeFilter('DIP');
		inRow('20 pin DIP', 'Delete package').focus();
		await fireEvent.click(inRow('20 pin DIP', 'Delete package'));
		await settle();
		expect(modNames()).toEqual(['172 pin PLCC', '68 pin PLCC', '21 pin DIP']);
		expect(shown()).toEqual(['#3 21 pin DIP']);
		expect(document.activeElement).toBe(inRow('21 pin DIP', 'Delete package'));
		await fireEvent.click(within(document.querySelector('footer')!).getByRole('button', { name: 'Undo' }));
		await settle();
		expect(modNames()).toEqual(['172 pin PLCC', '20 pin DIP', '68 pin PLCC', '21 pin DIP']);
		expect(shown()).toEqual(['#2 20 pin DIP', '#4 21 pin DIP']);
	});

	it('keeps a package added or changed meanwhile in sight though it does not match, until the filter changes', async () => {
		await typeFilter('PLCC');
		await fireEvent.click(button('Add package'));
		await fireEvent.click(button('Cancel'));
		await settle();
		expect(shown()).toEqual(['#1 172 pin PLCC', '#3 68 pin PLCC', '#5 14 pin DIP']);
		await fireEvent.click(rowNamed('68 pin PLCC'));
		await fireEvent.change(screen.getByLabelText('Package type'), { target: { value: 'PGA' } });
		await fireEvent.click(button('Confirm'));
		await settle();
		expect(shown()).toEqual(['#1 172 pin PLCC', '#3 68 pin PGA', '#5 14 pin DIP']);
		await typeFilter('PLC');
		expect(shown()).toEqual(['#1 172 pin PLCC']);
	});
});

describe('a copy of a package', () => {
	it('opens the form on the copy and its research, the pin count raised past the names taken and focused', async () => {
		await fireEvent.click(inRow('172 pin PLCC', 'Duplicate package'));
		const pins = screen.getByLabelText('Pin count') as HTMLInputElement;
		expect(document.activeElement).toBe(pins);
		// 173 is free in the mod and the base game.
		expect([pins.value, screen.getByRole('heading', { level: 3 }).textContent]).toEqual(['173', '173 pin PLCC']);
		expect((screen.getByLabelText('Research cost') as HTMLInputElement).value).toBe('9000');
		await fireEvent.click(button('Confirm'));
		await settle();
		expect(modNames()).toEqual(['172 pin PLCC', '20 pin DIP', '68 pin PLCC', '21 pin DIP', '173 pin PLCC']);
		expect(mod.packages[4]).toEqual({ ...mod.packages[0], name: '173 pin PLCC' });
		expect(mod.research).toEqual([
			researchOf('172 pin PLCC', { cost: 9000, x: 12 }),
			researchOf('173 pin PLCC', { cost: 9000, x: 12 })
		]);
		expect(get(session.history).undo).toEqual({ kind: 'addition', name: '173 pin PLCC' });
		expect(document.activeElement).toBe(rowNamed('173 pin PLCC'));
	});

	it('passes the form\'s checks: a count typed over to a name the mod has is refused', async () => {
		await fireEvent.click(inRow('20 pin DIP', 'Duplicate package'));
		// 21 pin DIP is in the mod: the copy starts at 22.
		const pins = screen.getByLabelText('Pin count') as HTMLInputElement;
		expect(pins.value).toBe('22');
		await fireEvent.input(pins, { target: { value: '21' } });
		await fireEvent.click(button('Confirm'));
		expect(document.querySelector('.overlay p')?.textContent).toBe('A package with the same name already exists in this mod.');
		expect(mod.packages).toHaveLength(4);
	});

	it('stores nothing when cancelled, and the focus goes back to the package copied', async () => {
		const before = writeModFile(mod);
		await typeFilter('DIP');
		await fireEvent.click(inRow('21 pin DIP', 'Duplicate package'));
		await fireEvent.click(button('Cancel'));
		await settle();
		expect(writeModFile(mod)).toBe(before);
		expect(get(session.unsaved)).toBe(false);
		expect(document.activeElement).toBe(rowNamed('21 pin DIP'));
		expect(shown()).toEqual(['#2 20 pin DIP', '#4 21 pin DIP']);
	});
});
