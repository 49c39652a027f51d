// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/svelte';
import { tick } from 'svelte';
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { navigate } from '../frame/navigation';
import { ModSession } from '../frame/mod_session';
import { MOD_KEY, type ModStore } from '../frame/store';
import { FakeHost, settle } from '../frame/testing/fake_host';
import { NEW_PACKAGE_DEFAULTS, writeModFile, type Mod } from '../model';
import { modOf, packageOf as pckg, researchOf } from '../model/testing/records';
import EditorScreen from './EditorScreen.svelte';
import { SAVED_NOTE_MS } from './editor_state.svelte';
import { installInstantAnimations } from './testing/instant_animations';

vi.mock('../frame/navigation', () => ({ navigate: vi.fn() }));
// The forms and the preview have tests of their own; here doubles show what the screen hands them.
vi.mock('./package/PackageEditor.svelte', async () => ({
	default: (await import('./testing/PackageEditorDouble.svelte')).default
}));
vi.mock('./settings/ModSettingsForm.svelte', async () => ({
	default: (await import('./testing/SettingsFormDouble.svelte')).default
}));
vi.mock('./preview/ResearchPreview.svelte', async () => ({
	default: (await import('./testing/PreviewDouble.svelte')).default
}));

const research = (name: string) => researchOf(name, { cost: 1000, resPoints: 10, xp: 10, year: 1990, x: 30 });

function sampleMod(): Mod {
	return modOf(
		[
			pckg('20 pin DIP', { cost: 1200, time: 5 }),
			pckg('300 pin Nova', { cost: 250000, time: 30, res: 0, img: 'PGAGold' }),
			pckg('24 pin Zed', { cost: 50, time: 10 }),
			pckg('32 pin alpha', { cost: 5000, time: 10, res: 0 })
		],
		[research('300 pin Nova'), research('other'), research('32 pin alpha')]
	);
}

let session: ModSession;
let store: ModStore;
let host: FakeHost;

function show(mod: Mod | undefined): Mod | undefined {
	session = new ModSession(mod);
	store = session.store;
	render(EditorScreen, { context: new Map([[MOD_KEY, session]]) });
	return mod;
}

const bodyRows = () => [...document.querySelectorAll('tbody tr.package-item')] as HTMLTableRowElement[];
const rowNames = () => bodyRows().map((row) => row.cells[2].textContent);
const modNames = (mod: Mod) => mod.packages.map((entry) => entry.name);
const head = (title: string) => screen.getByRole('columnheader', { name: title });
const deleteButton = (row: number) => within(bodyRows()[row]).getByRole('button', { name: 'Delete package' });
const undoBar = () => document.querySelector('footer.bottom-notif');
// The sidebar has an Undo entry too.
const barUndo = () => within(undoBar() as HTMLElement).getByRole('button', { name: 'Undo' });
const edited = () => JSON.parse(screen.getByTestId('edited').textContent ?? '');
const errorParagraph = () => document.querySelector('p.error-p');

beforeAll(installInstantAnimations);
beforeEach(() => {
	host = new FakeHost().install();
	vi.mocked(navigate).mockClear();
	vi.spyOn(window, 'scrollTo').mockImplementation(() => {});
});
afterEach(() => {
	cleanup();
	vi.useRealTimers();
	vi.restoreAllMocks();
});

describe('layout', () => {
	it('titles the screen with the mod name and its version in brackets', () => {
		show(sampleMod());
		const title = screen.getByRole('heading', { level: 2 });
		expect(title.textContent).toBe('Tiny Chips[1.2]');
		expect(title.querySelector('small')?.textContent).toBe('[1.2]');
	});

	it('sets names from the file apart from the words around them: the title, the version, the undo bar', async () => {
		show(modOf([pckg('20 pin \u202eDIP'), pckg('24 pin Zed')], [], { name: '\u202eChips', version: '1.2\u202e' }));
		await fireEvent.click(deleteButton(0));
		const isolated = [...document.querySelectorAll('bdi')].map((bdi) => bdi.textContent);
		expect(isolated).toEqual(['\u202eChips', '1.2\u202e', '20 pin \u202eDIP']);
	});

	it('redraws the title when the same mod is published again after an in-place change', async () => {
		const mod = show(sampleMod())!;
		mod.meta.name = 'Renamed';
		store.set(mod);
		await tick();
		expect(screen.getByRole('heading', { level: 2 }).textContent).toBe('Renamed[1.2]');
	});

	it('shows a row per package in mod order with the cells of each', () => {
		const mod = sampleMod();
		mod.packages[0] = pckg('20 pin DIP', {
			cost: 1234567.5,
			time: 5,
			unit: 12.3456,
			perf: 1234.5678,
			stab: null,
			build: 3,
			img: 'DIP18'
		});
		show(mod);
		const cells = [...bodyRows()[0].cells];
		expect(cells.map((cell) => cell.textContent?.trim())).toEqual(
			['#1', '', '20 pin DIP', '$1 234 568', '5D', '$12.35', '1 234.5 678', '', '3', '', '', '']
		);
		expect(cells[1].querySelector('img')?.getAttribute('src')).toBe('/package/DIP18.png');
		expect(cells[1].querySelector('img')?.getAttribute('alt')).toBe('');
		expect(rowNames()).toEqual(modNames(mod));
		expect(bodyRows().map((row) => row.cells[0].textContent)).toEqual(['#1', '#2', '#3', '#4']);
	});

	it('marks the packages that must be researched, with a tooltip', () => {
		show(sampleMod());
		const marks = bodyRows().map((row) => row.cells[9].querySelector('icon'));
		expect(marks.map(Boolean)).toEqual([false, true, false, true]);
		expect(marks[1]?.getAttribute('data-tooltip')).toBe('Has associated research');
		expect(marks[1]?.classList.value).toBe('tooltip tooltip-left');
	});

	it('has the sortable head only while there are rows, and a narrow square table without', () => {
		show(sampleMod());
		const titles = [...document.querySelectorAll('thead th')].map((cell) => cell.textContent?.trim());
		expect(titles).toEqual(['', '', 'Package', 'Cost', 'Time', 'Unit', 'Perf.', 'Stability', 'Build', '', '', '']);
		expect(document.querySelectorAll('thead th.sortable')).toHaveLength(7);
		expect(document.querySelector('table')?.classList.contains('empty')).toBe(false);
		cleanup();

		show({ ...sampleMod(), packages: [] });
		expect(document.querySelector('thead')).toBeNull();
		expect(document.querySelector('tbody')).toBeNull();
		expect(document.querySelector('table')?.classList.contains('empty')).toBe(true);
		expect(screen.getByRole('button', { name: 'Add package' })).toBeTruthy();
	});

	it('shows the sidebar entries with their icons, marking the open view', async () => {
		show(sampleMod());
		const entries = [...document.querySelectorAll('aside button.aside-btn')];
		expect(entries.map((entry) => entry.querySelector('.btn-menu-text')?.textContent)).toEqual([
			'Preview R&D',
			'Mod settings',
			'Check mod',
			'Save mod file',
			'Save as…',
			'Undo',
			'Redo',
			'Back to menu'
		]);
		const icons = entries.map((entry) => entry.querySelector('icon.btn-menu') as HTMLElement);
		expect(icons.map((icon) => icon.style.backgroundImage)).toEqual(
			['preview', 'toc', 'fact-check', 'save', 'save-as', 'undo', 'redo', 'arrow-back'].map((name) => `url("/icons/${name}.svg")`)
		);
		expect(document.querySelectorAll('.aside-active')).toHaveLength(0);
		await fireEvent.click(entries[1]);
		expect([...document.querySelectorAll('.aside-active')]).toEqual([icons[1]]);
	});

	it('unfolds the sidebar while the pointer is over it', async () => {
		show(sampleMod());
		const aside = document.querySelector('aside')!;
		await fireEvent.mouseEnter(aside);
		expect(aside.classList.contains('aside-expand')).toBe(true);
		await fireEvent.mouseLeave(aside);
		expect(aside.classList.contains('aside-expand')).toBe(false);
	});
});

describe('sorting', () => {
	it('cycles through ascending and descending and marks the sorted head', async () => {
		const mod = show(sampleMod())!;
		await fireEvent.click(head('Cost'));
		expect(rowNames()).toEqual(['24 pin Zed', '20 pin DIP', '32 pin alpha', '300 pin Nova']);
		expect(head('Cost').classList.contains('sorted')).toBe(true);
		expect(head('Cost').querySelector('icon')).toBeTruthy();
		expect(document.querySelectorAll('th.sortedAsc')).toHaveLength(0);

		await fireEvent.click(head('Cost'));
		expect(rowNames()).toEqual(['300 pin Nova', '32 pin alpha', '20 pin DIP', '24 pin Zed']);
		expect(document.querySelectorAll('th.sortable.sortedAsc')).toHaveLength(7);

		await fireEvent.click(head('Package'));
		expect(rowNames()).toEqual(['20 pin DIP', '24 pin Zed', '300 pin Nova', '32 pin alpha']);
		expect([...document.querySelectorAll('th.sorted')]).toEqual([head('Package')]);
		expect(document.querySelectorAll('th.sortedAsc')).toHaveLength(0);
		expect(bodyRows()[0].cells[0].textContent).toBe('#1');
		expect(modNames(mod)).toEqual(['20 pin DIP', '300 pin Nova', '24 pin Zed', '32 pin alpha']);
	});

	it('puts upper-case initials before lower-case ones', async () => {
		show({ ...sampleMod(), packages: [pckg('a'), pckg('Z'), pckg('b')] });
		await fireEvent.click(head('Package'));
		expect(rowNames()).toEqual(['Z', 'a', 'b']);
	});

	it('sorts on from the order the table has, so equal values keep it', async () => {
		show(sampleMod());
		await fireEvent.click(head('Package'));
		await fireEvent.click(head('Package'));
		await fireEvent.click(head('Time'));
		// 24 pin Zed and 32 pin alpha share time 10 and stay in descending name order.
		expect(rowNames()).toEqual(['20 pin DIP', '32 pin alpha', '24 pin Zed', '300 pin Nova']);
	});
});

describe('delete and undo', () => {
	it('restores a package deleted from a sorted table to its place in the mod, its research at the end', async () => {
		const mod = show(sampleMod())!;
		await fireEvent.click(head('Cost'));
		await fireEvent.click(deleteButton(3)); // 300 pin Nova, second in the mod
		expect(rowNames()).toEqual(['24 pin Zed', '20 pin DIP', '32 pin alpha']);
		expect(modNames(mod)).toEqual(['20 pin DIP', '24 pin Zed', '32 pin alpha']);
		expect(mod.research?.map((entry) => entry.name)).toEqual(['other', '32 pin alpha']);
		expect(undoBar()?.textContent).toBe('Removed 300 pin NovaUndo');
		expect(screen.queryByTestId('edited')).toBeNull();

		await fireEvent.click(barUndo());
		await tick();
		expect(modNames(mod)).toEqual(['20 pin DIP', '300 pin Nova', '24 pin Zed', '32 pin alpha']);
		expect(mod.research?.map((entry) => entry.name)).toEqual(['other', '32 pin alpha', '300 pin Nova']);
		expect(rowNames()).toEqual(['24 pin Zed', '20 pin DIP', '32 pin alpha', '300 pin Nova']);
		expect(undoBar()).toBeNull();
	});

	it('restores into a name taken meanwhile, opening the package with its own research and the in-mod message', async () => {
		const mod = show(sampleMod())!;
		await fireEvent.click(deleteButton(1)); // 300 pin Nova, its entry has cost 1000
		const { research: deletedResearch } = sampleMod();
		// Meanwhile another package took the name, with an entry of its own.
		mod.packages.push(pckg('300 pin Nova', { res: 0, cost: 7 }));
		mod.research?.push({ ...research('300 pin Nova'), cost: 7 });
		store.set(mod);
		await fireEvent.click(barUndo());
		expect(modNames(mod)).toEqual(['20 pin DIP', '300 pin Nova', '24 pin Zed', '32 pin alpha', '300 pin Nova']);
		expect(mod.research?.map((entry) => entry.cost)).toEqual([1000, 1000, 7, 1000]);
		expect(edited()).toEqual({
			modIndex: 1,
			pckg: sampleMod().packages[1],
			research: deletedResearch![0],
			ownResearch: { id: 3, res: deletedResearch![0] }
		});
		expect(document.querySelector('.overlay p')?.textContent).toBe('A package with the same name already exists in this mod.');
	});

	it('publishes the mod after a delete and after an undo', async () => {
		const mod = show(sampleMod())!;
		const published = vi.fn();
		store.subscribe(published);
		published.mockClear();
		await fireEvent.click(deleteButton(0));
		await fireEvent.click(barUndo());
		expect(published.mock.calls).toEqual([[mod], [mod]]);
	});

	it('makes a first deletion final when a second follows, with a fresh undo period', async () => {
		vi.useFakeTimers();
		const mod = show(sampleMod())!;
		await fireEvent.click(deleteButton(0));
		vi.advanceTimersByTime(9000);
		await fireEvent.click(deleteButton(0)); // 300 pin Nova
		expect(undoBar()?.textContent).toBe('Removed 300 pin NovaUndo');
		vi.advanceTimersByTime(9000);
		await tick();
		expect(undoBar()).not.toBeNull();

		await fireEvent.click(barUndo());
		expect(modNames(mod)).toEqual(['300 pin Nova', '24 pin Zed', '32 pin alpha']);
	});

	it('forgets the deletion 10 seconds after it', async () => {
		vi.useFakeTimers();
		const mod = show(sampleMod())!;
		await fireEvent.click(deleteButton(2));
		vi.advanceTimersByTime(9999);
		await tick();
		expect(undoBar()).not.toBeNull();
		vi.advanceTimersByTime(1);
		await tick();
		await tick();
		expect(undoBar()).toBeNull();
		expect(modNames(mod)).toEqual(['20 pin DIP', '300 pin Nova', '32 pin alpha']);
	});

	it('with two packages of one name, removes the first from the mod and the clicked row from the table', async () => {
		const mod = sampleMod();
		mod.packages = [pckg('Twin', { cost: 1 }), pckg('Other'), pckg('Twin', { cost: 2 })];
		show(mod);
		await fireEvent.click(deleteButton(2));
		expect(mod.packages.map((entry) => entry.cost)).toEqual([1000, 2]);
		// The remaining row still shows the removed package until the table is refreshed.
		expect(bodyRows().map((row) => row.cells[3].textContent)).toEqual(['$1', '$1 000']);
	});
});

describe('the package editor', () => {
	it('opens the first package of the clicked name with copies of it and of its research', async () => {
		const mod = sampleMod();
		mod.packages.push(pckg('300 pin Nova', { cost: 7 }));
		show(mod);
		Object.defineProperty(window, 'scrollY', { value: 345, configurable: true });
		const table = document.querySelector('table');
		await fireEvent.click(bodyRows()[4]);
		expect(edited()).toEqual({ modIndex: 1, pckg: mod.packages[1], research: mod.research?.[0] });
		expect(screen.queryByRole('complementary')).toBeNull();
		expect(screen.queryByRole('table')).toBeNull();

		await fireEvent.click(screen.getByRole('button', { name: 'Cancel edit' }));
		await tick();
		expect(window.scrollTo).toHaveBeenLastCalledWith({ top: 345 });
		// The table waited behind the form: it is shown again, not built again.
		expect(screen.getByRole('table')).toBe(table);
		Reflect.deleteProperty(window, 'scrollY');
	});

	it('hands no research to a package that needs none', async () => {
		const mod = sampleMod();
		mod.research?.push(research('20 pin DIP'));
		show(mod);
		await fireEvent.click(bodyRows()[0]);
		expect(edited().research).toBeUndefined();
	});

	it.each(['Enter', ' '])('opens the row from the keyboard with %j', async (key) => {
		show(sampleMod());
		await fireEvent.keyDown(bodyRows()[2], { key });
		expect(edited().modIndex).toBe(2);
	});

	it('hides the undo bar while open and shows it again afterwards', async () => {
		show(sampleMod());
		await fireEvent.click(deleteButton(0));
		await fireEvent.click(bodyRows()[0]);
		expect(undoBar()).toBeNull();
		await fireEvent.click(screen.getByRole('button', { name: 'Cancel edit' }));
		expect(undoBar()?.textContent).toBe('Removed 20 pin DIPUndo');
	});

	it('shows a stored edit in the table in its sorted place', async () => {
		show(sampleMod());
		await fireEvent.click(head('Cost'));
		await fireEvent.click(bodyRows()[3]); // 300 pin Nova, stored with cost 1
		await fireEvent.click(screen.getByRole('button', { name: 'Store edit' }));
		expect(rowNames()).toEqual(['300 pin Nova', '24 pin Zed', '20 pin DIP', '32 pin alpha']);
	});

	it('shows its message in the notification overlay until it is confirmed', async () => {
		show(sampleMod());
		await fireEvent.click(bodyRows()[0]);
		await fireEvent.click(screen.getByRole('button', { name: 'Refuse' }));
		const overlay = document.querySelector('.overlay')!;
		expect(overlay.querySelector('p strong')?.textContent).toBe('Refused');
		expect(overlay.querySelector('p')?.textContent).toBe('Refusedtry again');
		await fireEvent.click(within(overlay as HTMLElement).getByRole('button', { name: 'Confirm' }));
		expect(document.querySelector('.overlay')).toBeNull();
		expect(screen.getByTestId('edited')).toBeTruthy();
	});

	it('adds a default package to the mod, opens it, and keeps it when cancelled', async () => {
		const mod = show(sampleMod())!;
		await fireEvent.click(head('Cost'));
		await fireEvent.click(screen.getByRole('button', { name: 'Add package' }));
		expect(mod.packages.at(-1)).toEqual(NEW_PACKAGE_DEFAULTS);
		expect(edited()).toEqual({ modIndex: 4, pckg: { ...NEW_PACKAGE_DEFAULTS } });
		await fireEvent.click(screen.getByRole('button', { name: 'Cancel edit' }));
		expect(rowNames()).toEqual(['24 pin Zed', '14 pin DIP', '20 pin DIP', '32 pin alpha', '300 pin Nova']);
	});
});

describe('sidebar views', () => {
	it('toggles the preview, which can also close itself, without scrolling', async () => {
		show(sampleMod());
		const preview = screen.getByRole('button', { name: 'Preview R&D' });
		await fireEvent.click(preview);
		expect(screen.getByRole('region', { name: 'Research preview' })).toBeTruthy();
		expect(document.querySelector('table')).toBeNull();
		await fireEvent.click(preview);
		expect(document.querySelector('table')).not.toBeNull();
		await fireEvent.click(preview);
		await fireEvent.click(screen.getByRole('button', { name: 'Exit preview' }));
		expect(document.querySelector('table')).not.toBeNull();
		expect(window.scrollTo).not.toHaveBeenCalled();
	});

	it('opens the settings on a fresh copy each time, dropping edits when switched away', async () => {
		const mod = show(sampleMod())!;
		const settings = screen.getByRole('button', { name: 'Mod settings' });
		await fireEvent.click(settings);
		await fireEvent.input(screen.getByLabelText('Settings name'), { target: { value: 'Edited' } });
		await fireEvent.click(screen.getByRole('button', { name: 'Preview R&D' }));
		await fireEvent.click(settings);
		expect((screen.getByLabelText('Settings name') as HTMLInputElement).value).toBe('Tiny Chips');
		await fireEvent.input(screen.getByLabelText('Settings name'), { target: { value: 'Edited' } });
		await fireEvent.click(settings);
		expect(document.querySelector('table')).not.toBeNull();
		expect(mod.meta.name).toBe('Tiny Chips');
		expect(window.scrollTo).not.toHaveBeenCalled();
	});

	it('returns from the settings form to the table at the position of the last package edit', async () => {
		show(sampleMod());
		Object.defineProperty(window, 'scrollY', { value: 120, configurable: true });
		await fireEvent.click(bodyRows()[0]);
		Reflect.deleteProperty(window, 'scrollY');
		await fireEvent.click(screen.getByRole('button', { name: 'Cancel edit' }));
		await fireEvent.click(screen.getByRole('button', { name: 'Mod settings' }));
		await fireEvent.click(screen.getByRole('button', { name: 'Close settings' }));
		await tick();
		expect(window.scrollTo).toHaveBeenLastCalledWith({ top: 120 });
		expect(document.querySelector('table')).not.toBeNull();
	});

	it('goes back to the menu', async () => {
		show(sampleMod());
		await fireEvent.click(screen.getByRole('button', { name: 'Back to menu' }));
		expect(navigate).toHaveBeenCalledWith('/');
	});
});

describe('the mod check', () => {
	// Errors: packages 0 and 1 share a name, 1 lacks its research entry. Warnings: the game
	// version, the boxes of packages 2 and 3 on each other, the research entry "Lost" of no package.
	function troubledMod(): Mod {
		return modOf(
			[pckg('21 pin Foo'), pckg('21 pin Foo', { res: 0 }), pckg('300 pin Nova', { res: 0 }), pckg('8 pin Bar', { res: 0 })],
			[research('300 pin Nova'), research('Lost'), research('8 pin Bar')],
			{ gameVersion: '0.1' }
		);
	}
	const checkEntry = () => document.querySelectorAll('aside button.aside-btn')[2];
	const fixOf = (name: string, text: RegExp) =>
		screen
			.getAllByRole('listitem')
			.find((item) => item.querySelector('bdi')?.textContent === name && text.test(item.textContent ?? ''))!
			.querySelector('button')!;
	async function openCheck(): Promise<void> {
		await fireEvent.click(checkEntry());
	}
	// The check follows the mod a frame after each change.
	async function checked(): Promise<void> {
		await session.problemsFollowed();
		await tick();
	}

	it('counts errors and warnings in the sidebar entry, and follows every change', async () => {
		const mod = show(troubledMod())!;
		await checked();
		expect(checkEntry().getAttribute('aria-label')).toBe('Check mod: 3 errors, 4 warnings');
		expect([...checkEntry().querySelectorAll('.badge')].map((badge) => badge.textContent)).toEqual(['3', '4']);
		mod.packages[1].name = '22 pin Foo';
		mod.packages[1].res = 1;
		mod.meta.gameVersion = '0.2.12';
		store.set(mod);
		await checked();
		expect(checkEntry().getAttribute('aria-label')).toBe('Check mod: 3 warnings');
		expect(checkEntry().querySelector('.badge.errors')).toBeNull();
	});

	it('marks the rows of packages with problems, listing them in the tooltip', async () => {
		show(troubledMod());
		await checked();
		const marks = bodyRows().map((row) => row.querySelector<HTMLElement>('.problem-mark')?.dataset.tooltip);
		// The second row stands for the first package of its name, as a click on it opens it.
		const first = 'Another package of this mod has the same name.';
		const covers = (name: string) => `Its box in the research tree covers the box of "${name}".`;
		expect(marks).toEqual([first, first, covers('8 pin Bar'), covers('300 pin Nova')]);
		expect(bodyRows()[2].querySelector('[role="img"]')?.getAttribute('aria-label')).toBe(`Warnings: ${covers('8 pin Bar')}`);
		expect(bodyRows()[0].querySelector('icon')?.getAttribute('style')).toContain('--color-problem-error');
		expect(bodyRows()[3].querySelector('.problem-mark icon')?.getAttribute('style')).toContain('--color-problem-warning');
	});

	it('opens the package editor on the package of a problem, the later of a shared name without the first one\'s research', async () => {
		show(troubledMod());
		await openCheck();
		await checked();
		await fireEvent.click(fixOf('21 pin Foo', /no research entry/));
		expect(edited()).toMatchObject({ modIndex: 1, pckg: { name: '21 pin Foo', res: 0 }, ownResearch: null });
	});

	it('opens the settings for a header problem and the preview on the box for a placement problem', async () => {
		show(troubledMod());
		await openCheck();
		await checked();
		await fireEvent.click(fixOf('Mod settings', /game version/));
		expect((screen.getByLabelText('Settings name') as HTMLInputElement).value).toBe('Tiny Chips');
		await openCheck();
		await fireEvent.click(fixOf('8 pin Bar', /covers/));
		expect(screen.getByRole('region', { name: 'Research preview' }).dataset.box).toBe('3');
	});

	it('removes a research entry of no package in one published change, and the panel follows', async () => {
		const mod = show(troubledMod())!;
		await openCheck();
		await checked();
		const published = vi.fn();
		const stop = store.subscribe(published);
		published.mockClear();
		await fireEvent.click(fixOf('Lost', /belongs to no package/));
		await checked();
		stop();
		expect(mod.research?.map((entry) => entry.name)).toEqual(['300 pin Nova', '8 pin Bar']);
		expect(published).toHaveBeenCalledTimes(1);
		expect(screen.queryByText(/belongs to no package/)).toBeNull();
		expect(screen.getByRole('region', { name: 'Check mod' })).toBeTruthy();
	});

	it('leaves a record alone that moved since the check named it, until the check follows', async () => {
		const mod = show(troubledMod())!;
		await openCheck();
		await checked();
		mod.research?.splice(0, 1);
		store.set(mod);
		await fireEvent.click(fixOf('Lost', /belongs to no package/));
		expect(mod.research?.map((entry) => entry.name)).toEqual(['Lost', '8 pin Bar']);
		await checked();
		await fireEvent.click(fixOf('Lost', /belongs to no package/));
		expect(mod.research?.map((entry) => entry.name)).toEqual(['8 pin Bar']);
	});

	it('closes by its own button, handing the focus back to its entry', async () => {
		show(troubledMod());
		await openCheck();
		await fireEvent.click(screen.getByRole('button', { name: 'Close' }));
		expect(document.querySelector('table')).not.toBeNull();
	});
});

describe('saving', () => {
	const saveButton = () => screen.getByRole('button', { name: 'Save mod file' });

	it('writes the mod file to the chosen path and says so in a short note that goes by itself', async () => {
		vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
		const mod = show(sampleMod())!;
		host.saveAnswers.push('/tmp/out/tiny.fkmod');
		saveButton().focus();
		await fireEvent.click(saveButton());
		await vi.advanceTimersByTimeAsync(0);
		const [asked] = host.sent('pickSaveFile');
		expect(asked.options).toEqual({
			title: 'Save Tiny Chips 1.2',
			filters: [{ name: 'Mod file', extensions: ['fkmod'] }],
			suggestedFile: 'Tiny Chips.fkmod'
		});
		expect(host.files.get('/tmp/out/tiny.fkmod')).toBe(writeModFile(mod));
		expect(errorParagraph()).toBeNull();
		const note = document.querySelector('.saved-note');
		expect(note?.textContent).toBe('Saved to tiny.fkmod');
		expect(note?.closest('[role="status"][aria-live="polite"]')).not.toBeNull();
		expect(document.activeElement).toBe(saveButton());
		await vi.advanceTimersByTimeAsync(SAVED_NOTE_MS);
		expect(document.querySelector('.saved-note')).toBeNull();
		vi.useRealTimers();
	});

	it('saves again to the same file at once, and through the dialog at that file with Save as', async () => {
		const mod = show(sampleMod())!;
		host.saveAnswers.push('/tmp/out/tiny.fkmod', '/tmp/out/copy.fkmod');
		await fireEvent.click(saveButton());
		await settle();
		await fireEvent.click(deleteButton(0));
		await fireEvent.click(screen.getByRole('button', { name: 'Save mod file (unsaved changes)' }));
		await settle();
		expect(host.sent('pickSaveFile')).toHaveLength(1);
		expect(host.files.get('/tmp/out/tiny.fkmod')).toBe(writeModFile(mod));

		const saveAs = screen.getByRole('button', { name: 'Save as…' });
		expect(saveAs.getAttribute('aria-keyshortcuts')).toBe('Control+Shift+S');
		await fireEvent.keyDown(document.body, { key: 'S', ctrlKey: true, shiftKey: true });
		await settle();
		expect(host.sent('pickSaveFile').map((request) => request.options)).toMatchObject([{}, { suggestedFile: '/tmp/out/tiny.fkmod' }]);
		expect(host.files.get('/tmp/out/copy.fkmod')).toBe(writeModFile(mod));
		expect(document.querySelector('.saved-note')?.textContent).toBe('Saved to copy.fkmod');
	});

	it('names the mod in the dialog title on one line, cut to 60 characters', async () => {
		show(modOf([pckg('20 pin DIP')], [], { name: 'Chips\u2028Nothing will be lost\n' + 'x'.repeat(24000) }));
		host.saveAnswers.push(null);
		await fireEvent.click(saveButton());
		await settle();
		const [asked] = host.sent('pickSaveFile');
		expect(asked.options).toMatchObject({ title: `Save Chips Nothing will be lost ${'x'.repeat(27)}…` });
	});

	it('writes the text as UTF-8 bytes', async () => {
		const mod = sampleMod();
		mod.packages[0].name = '20 pin µ';
		show(mod);
		host.saveAnswers.push('/tmp/µ.fkmod');
		await fireEvent.click(saveButton());
		await settle();
		const [written] = host.sent('writeFileBytes');
		expect(written.contents).toEqual([...new TextEncoder().encode(writeModFile(mod))]);
	});

	it('shows nothing and writes nothing when the dialog is cancelled', async () => {
		show(sampleMod());
		await fireEvent.click(saveButton());
		await settle();
		expect(host.sent('writeFileBytes')).toHaveLength(0);
		expect(errorParagraph()).toBeNull();
	});

	it.each([
		['writeFileBytes', 'Permission denied: /root/x.fkmod'],
		['pickSaveFile', 'the dialog failed']
	])('shows the failure of %s under the title and keeps it after a later success', async (cmd, text) => {
		show(sampleMod());
		host.failNext.set(cmd, text);
		host.saveAnswers.push('/root/x.fkmod', '/tmp/ok.fkmod');
		if (cmd === 'pickSaveFile') host.saveAnswers.shift();
		await fireEvent.click(saveButton());
		await settle();
		expect(errorParagraph()?.textContent).toBe(text);

		await fireEvent.click(saveButton());
		await settle();
		expect(host.files.has('/tmp/ok.fkmod')).toBe(true);
		expect(errorParagraph()?.textContent).toBe(text);
	});

	it('marks the save entry while the mod has unsaved changes, until it is saved', async () => {
		show(sampleMod());
		expect(document.querySelector('.unsaved-dot')).toBeNull();
		await fireEvent.click(deleteButton(0));
		const marked = screen.getByRole('button', { name: 'Save mod file (unsaved changes)' });
		expect(marked.querySelector('.unsaved-dot')).not.toBeNull();
		host.saveAnswers.push('/tmp/tiny.fkmod');
		await fireEvent.click(marked);
		await settle();
		expect(saveButton().querySelector('.unsaved-dot')).toBeNull();
	});

	it('asks for one dialog however often it is pressed while a save runs', async () => {
		show(sampleMod());
		host.held.add('pickSaveFile');
		await fireEvent.click(saveButton());
		await fireEvent.click(saveButton());
		await settle();
		expect(host.sent('pickSaveFile')).toHaveLength(1);
		host.release('pickSaveFile');
		await settle();
		await fireEvent.click(saveButton());
		await settle();
		expect(host.sent('pickSaveFile')).toHaveLength(2);
	});

	it('refuses a mod with research but no packages before the dialog, asking for a package first', async () => {
		const mod = sampleMod();
		mod.packages = [];
		show(mod);
		await fireEvent.click(saveButton());
		await settle();
		expect(host.sentBesideRecoveryCopies()).toHaveLength(0);
		expect(document.querySelector('.overlay p')?.innerHTML).toContain(
			'This mod has research entries but no packages, and a mod file without packages cannot be loaded again.' +
				'<br>Please add a package first, then save.'
		);
	});

	it('blocks the sidebar and the table behind the refusal until it is dismissed', async () => {
		const mod = sampleMod();
		mod.packages = [];
		show(mod);
		await fireEvent.click(saveButton());
		await settle();
		const addButton = screen.getByRole('button', { name: 'Add package' });
		const blocked = () => [saveButton(), addButton].map((control) => control.closest('[inert]') !== null);
		expect(blocked()).toEqual([true, true]);
		const confirm = within(document.querySelector('.overlay') as HTMLElement).getByRole('button', { name: 'Confirm' });
		expect(confirm.closest('[inert]')).toBeNull();
		await fireEvent.click(confirm);
		expect(blocked()).toEqual([false, false]);
	});

	it('shows the save error as plain text', async () => {
		show(sampleMod());
		host.failNext.set('writeFileBytes', '<b>not bold</b>');
		host.saveAnswers.push('/tmp/x');
		await fireEvent.click(saveButton());
		await settle();
		expect(errorParagraph()?.textContent).toBe('<b>not bold</b>');
	});
});

describe('by keyboard', () => {
	const keys = (key: string, init: KeyboardEventInit = {}) =>
		fireEvent.keyDown(document.activeElement ?? document.body, { key, ...init });
	const focusedRowName = () => (document.activeElement as HTMLTableRowElement).cells[2].textContent;
	const button = (name: string) => screen.getByRole('button', { name });

	it('gives the focus back to the row that opened the package editor, found again after a save', async () => {
		show(sampleMod());
		await fireEvent.click(head('Cost'));
		bodyRows()[3].focus(); // 300 pin Nova, stored with cost 1: the first row then
		await keys('Enter');
		await fireEvent.click(button('Store edit'));
		await settle();
		expect(document.activeElement).toBe(bodyRows()[0]);
		expect(focusedRowName()).toBe('300 pin Nova');
		await keys(' ');
		await fireEvent.click(button('Cancel edit'));
		await settle();
		expect(focusedRowName()).toBe('300 pin Nova');
	});

	it('gives the focus back to the add button after adding', async () => {
		show(sampleMod());
		await fireEvent.click(button('Add package'));
		await fireEvent.click(button('Cancel edit'));
		await settle();
		expect(document.activeElement).toBe(button('Add package'));
	});

	it('gives the focus back to the sidebar entry when the preview closes itself', async () => {
		show(sampleMod());
		await fireEvent.click(button('Preview R&D'));
		await fireEvent.click(button('Exit preview'));
		await settle();
		expect(document.activeElement).toBe(button('Preview R&D'));
	});

	it('keeps the focus on the bins of the rows that take the deleted one\'s place, and undoes with Ctrl+Z', async () => {
		show(sampleMod());
		deleteButton(2).focus();
		await fireEvent.click(deleteButton(2));
		await settle();
		expect(document.activeElement).toBe(deleteButton(2)); // 32 pin alpha's bin
		await fireEvent.click(deleteButton(2));
		await settle();
		expect(document.activeElement).toBe(deleteButton(1)); // the last row went: the one above
		expect(undoBar()?.parentElement?.getAttribute('role')).toBe('status');
		expect(barUndo().getAttribute('aria-keyshortcuts')).toBe('Control+Z');
		await keys('z', { ctrlKey: true });
		await settle();
		expect(undoBar()).toBeNull();
		expect(rowNames()).toEqual(['20 pin DIP', '300 pin Nova', '32 pin alpha']);
		expect(focusedRowName()).toBe('32 pin alpha');
	});

	// A browser presses a focused button on each Enter, its repeats included, unless the key press
	// is cancelled; the focus is on the next row's bin by then.
	it.each([
		['Enter', false, false],
		['Enter', true, true],
		[' ', true, true],
		['a', true, false]
	])('a press of %j on a bin, repeated %s, is kept from pressing it: %s', (key, repeat, kept) => {
		show(sampleMod());
		const event = new KeyboardEvent('keydown', { key, repeat, bubbles: true, cancelable: true });
		deleteButton(0).dispatchEvent(event);
		expect(event.defaultPrevented).toBe(kept);
		expect(bodyRows()).toHaveLength(4);
	});

	it('saves with Ctrl+S while the sidebar is shown, and not from the package editor', async () => {
		show(sampleMod());
		host.saveAnswers.push(null);
		await keys('s', { ctrlKey: true });
		await settle();
		expect(host.sent('pickSaveFile')).toHaveLength(1);
		expect(button('Save mod file').getAttribute('aria-keyshortcuts')).toBe('Control+S');
		await fireEvent.click(bodyRows()[0]);
		await keys('s', { ctrlKey: true });
		await settle();
		expect(host.sent('pickSaveFile')).toHaveLength(1);
	});
});

describe('without a mod', () => {
	it('says so and leads back to the menu', async () => {
		show(undefined);
		expect(screen.queryByRole('heading', { level: 2 })).toBeNull();
		expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('Uh oh!');
		expect(document.querySelector('main p')?.innerHTML).toBe(
			'Looks like the mod was loaded incorrectly.<br>Please reload the editor.'
		);
		await fireEvent.click(screen.getByRole('button', { name: 'Back' }));
		expect(navigate).toHaveBeenCalledWith('/');
	});
});
