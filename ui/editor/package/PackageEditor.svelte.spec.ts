// @vitest-environment jsdom
import { fireEvent, render, screen, within } from '@testing-library/svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ModSession } from '../../frame/mod_session';
import { MOD_KEY } from '../../frame/store';
import {
	NEW_PACKAGE_DEFAULTS,
	NEW_RESEARCH_DEFAULTS,
	readModFile,
	writeModFile,
	type PackageEntry,
	type ResearchEntry
} from '../../model';
import { modOf, packageOf } from '../../model/testing/records';
import EditorScreen from '../EditorScreen.svelte';
import { PACKAGE_MESSAGES } from './package_messages';

beforeEach(() => {
	vi.spyOn(window, 'scrollTo').mockImplementation(() => {});
});
afterEach(() => vi.restoreAllMocks());

// The form is opened from the editor's table, as the user opens it: the editor hands it copies,
// stores what it confirms, shows its messages in the overlay and closes it.
async function show(pckg: Partial<PackageEntry>, research?: ResearchEntry) {
	const mod = modOf([packageOf(NEW_PACKAGE_DEFAULTS.name, pckg)], research ? [research] : []);
	const session = new ModSession(mod);
	const published = vi.fn();
	session.store.subscribe(published);
	published.mockClear();
	render(EditorScreen, { context: new Map([[MOD_KEY, session]]) });
	await fireEvent.click(document.querySelector('tr.package-item') as HTMLElement);
	return { mod, published, session };
}

/** The editor took the form away and shows its table again. */
const closed = () => document.querySelector('.package-form') === null && document.querySelector('table') !== null;
const field = (label: string | RegExp) => screen.getByLabelText(label) as HTMLInputElement | HTMLSelectElement;
const heading = () => screen.getByRole('heading', { level: 3 }).textContent;
const confirmButton = () => screen.getByRole('button', { name: 'Confirm' });

async function type(label: string | RegExp, text: string): Promise<void> {
	await fireEvent.input(field(label), { target: { value: text } });
}

describe('the package form', () => {
	it('follows the type, the custom name and the pin count in its heading', async () => {
		await show({ name: '20 pin DIP' });
		const custom = screen.getByRole('textbox') as HTMLInputElement;
		expect(custom.name).toBe('customPackageName');

		await fireEvent.change(field('Package type'), { target: { value: 'Custom' } });
		expect(custom.value).toBe('DIP');
		await fireEvent.input(custom, { target: { value: 'Nova' } });
		await type('Pin count', '300');
		expect(heading()).toBe('300 pin Nova');
		await type('Pin count', '');
		expect(heading()).toBe(' pin Nova');
		await fireEvent.change(field('Package type'), { target: { value: 'PGA' } });
		await type('Pin count', '10000');
		expect(heading()).toBe('10000 pin PGA');
	});

	it('shows the research fields while Researched is unticked, with the default entry', async () => {
		await show({ name: '20 pin PLCC', res: 1 });
		expect(screen.queryByRole('group', { name: 'Research' })).toBeNull();

		await fireEvent.click(field('Researched'));
		const group = within(screen.getByRole('group', { name: 'Research' }));
		const values = ['Research cost', 'Research points', 'Required exp', 'Unlock year', 'X position', 'Y position'].map(
			(label) => (group.getByLabelText(label) as HTMLInputElement).value
		);
		expect(values).toEqual(['5000', '100', '100', '1970', '0', '0']);
		expect(group.getByText('X position').dataset.tooltip).toBe(
			'Horizontal R&D Position\n1 = width of one research box plus margin\n(1-110)'
		);
		expect(group.getByText('Y position').dataset.tooltip).toBe(
			'Vertical R&D Position\n1 = height of one research box plus margin\n(0-19, 0 = default row based on package type)'
		);

		await fireEvent.click(field('Researched'));
		expect(screen.queryByRole('group', { name: 'Research' })).toBeNull();
	});

	it('shows the total, the ratio and the clock text as the fields change', async () => {
		await show({ perf: 1, stab: 2, build: 0, unit: 4, maxClock: 5000 });
		expect(screen.getByText(/total$/).textContent).toBe('3 total');
		await type('Build', '0.129');
		await type('Unit cost', '0');
		await type(/^Max clock/, '500000');
		expect(screen.getByText(/total$/).textContent).toBe('3.12 total');
		expect(screen.getByText(/score\/cost$/).textContent).toBe('Infinity score/cost');
		expect(screen.getByText(/GHz/).textContent).toBe('0.5 GHz 500 MHz');
	});

	it('stores the selected picture key and core value, and an emptied field as empty', async () => {
		const { mod, published } = await show({ name: '300 pin Nova', img: 'DIP20', maxCore: '0', cost: 1000 });
		const image = field('Image') as HTMLSelectElement;
		expect(image.selectedIndex).toBe(-1);

		await fireEvent.change(image, { target: { value: 'PGAGold' } });
		await fireEvent.change(field('Supported core'), { target: { value: '3' } });
		await type('Design cost', '');
		expect(screen.getByRole('img', { name: 'Package' }).getAttribute('src')).toBe('/package/PGAGold.png');
		await fireEvent.click(confirmButton());

		expect(mod.packages[0]).toMatchObject({ img: 'PGAGold', maxCore: '3', cost: null });
		expect(published).toHaveBeenCalledWith(mod);
		expect(closed()).toBe(true);
	});

	it('blocks itself under a message until it is dismissed, storing nothing', async () => {
		const research = { ...NEW_RESEARCH_DEFAULTS('DIP', '16 pin DIP'), x: 3 };
		const { mod, published } = await show({ name: '16 pin DIP', res: 0, maxClock: 150 }, research);
		await type('X position', '110.5');
		await fireEvent.click(confirmButton());

		const form = document.querySelector('.package-form') as HTMLElement;
		const message = document.querySelector('.notification p')?.innerHTML.replaceAll('<!---->', '');
		expect(message).toBe(PACKAGE_MESSAGES.xTooLarge);
		expect(form.classList).toContain('notif-visible');
		const controls = form.querySelectorAll('select, fieldset, button');
		expect([...controls].filter((control) => !control.matches(':disabled'))).toEqual([]);
		expect([mod.packages[0].maxClock, published.mock.calls.length, closed()]).toEqual([150, 0, false]);

		await fireEvent.click(within(document.querySelector('.notification') as HTMLElement).getByRole('button'));
		expect(document.querySelector('.notification')).toBeNull();
		expect(form.classList).not.toContain('notif-visible');
		expect((confirmButton() as HTMLButtonElement).disabled).toBe(false);
	});

	it('cancels without touching the mod', async () => {
		const { mod, published } = await show({ name: '20 pin DIP' });
		await type('Pin count', '30');
		await fireEvent.click(screen.getByRole('button', { name: 'Cancel' }));
		expect([mod.packages[0].name, closed(), published.mock.calls.length]).toEqual(['20 pin DIP', true, 0]);
	});
});

describe('values the user left alone', () => {
	// Not-a-number fields in the shown boxes (cost, time, stats, research cost and year) and in
	// the research entry's pass-through fields.
	const FILE = [
		'[Author: Ann][Name: Tiny Chips][Mod Version: 1.2][Supported Version: 0.2.12][Tool Version: 1.0.0]',
		'--Generated by Fabrikor Mod Tool by Quillon--',
		'Packages{',
		'20 pin DIP|NaN|NaN|10|NaN|2|0.25|0|5000|0|DIP18;}',
		'Research{',
		'20 pin DIP|CPU|DIP|NaN|100|100|NaN|NaN|3|NaN|0;}'
	];

	it.each([
		['confirmed unchanged', () => {}, FILE.join('\n')],
		['with the unit cost changed', () => type('Unit cost', '12'), FILE.join('\n').replace('|NaN|10|', '|NaN|12|')]
	])('are written back as read: %s', async (_case, edit, written) => {
		const mod = readModFile(FILE)!;
		render(EditorScreen, { context: new Map([[MOD_KEY, new ModSession(mod)]]) });
		await fireEvent.click(document.querySelector('tr.package-item') as HTMLElement);
		expect([field('Design cost').value, field('Unlock year').value]).toEqual(['', '']);
		await edit();
		await fireEvent.click(confirmButton());
		expect(closed()).toBe(true);
		expect(writeModFile(mod)).toBe(written);
	});
});

describe('by keyboard', () => {
	it('starts on the type field, and Escape cancels as the cancel button does, from a field too', async () => {
		const { mod } = await show({ name: '20 pin DIP' });
		expect(document.activeElement).toBe(field('Package type'));
		expect(screen.getByRole('button', { name: 'Cancel' }).getAttribute('aria-keyshortcuts')).toBe('Escape');
		await type('Pin count', '30');
		await fireEvent.keyDown(field('Pin count'), { key: 'Escape' });
		expect(closed()).toBe(true);
		expect(mod.packages[0].name).toBe('20 pin DIP');
		await new Promise((resolve) => setTimeout(resolve));
		expect(document.activeElement).toBe(document.querySelector('tr.package-item'));
	});

	it('keeps the form open on Escape while a message is up', async () => {
		await show({ name: '20 pin DIP' });
		await type('Pin count', '');
		await fireEvent.click(confirmButton());
		await fireEvent.keyDown(document.activeElement!, { key: 'Escape' });
		expect(closed()).toBe(false);
	});

	it('confirms on Enter in a field, as the confirm button does, and not from a list', async () => {
		const { mod } = await show({ name: '20 pin DIP' });
		expect(confirmButton().getAttribute('aria-keyshortcuts')).toBe('Enter');
		await fireEvent.keyDown(field('Package type'), { key: 'Enter' });
		expect(closed()).toBe(false);
		await type('Pin count', '30');
		await fireEvent.keyDown(field('Pin count'), { key: 'Enter' });
		expect([closed(), mod.packages[0].name]).toEqual([true, '30 pin DIP']);
	});

	it('shows a refusal of Enter in a field as the confirm button would, with the focus on its answer', async () => {
		const { mod } = await show({ name: '20 pin DIP' });
		await type('Pin count', '');
		await fireEvent.keyDown(field('Pin count'), { key: 'Enter' });
		expect([closed(), mod.packages[0].name]).toEqual([false, '20 pin DIP']);
		const message = document.querySelector('.notification') as HTMLElement;
		expect(document.activeElement).toBe(within(message).getByRole('button', { name: 'Confirm' }));
	});
});
