// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { checkMod, type Mod, type ModProblem } from '../../model';
import { modOf, packageOf as pckg, researchOf } from '../../model/testing/records';
import CheckPanel from './CheckPanel.svelte';
import { checkEntryName } from './problem_summary';

// An error on the second package, then warnings: the header's, then the orphan entries'.
function troubledMod(): Mod {
	return modOf(
		[pckg('21 pin Foo'), pckg('22 pin <b>|Bar')],
		[researchOf('Lost'), researchOf('Gone')],
		{ gameVersion: '0.1' }
	);
}

function showPanel(mod: Mod, onFix = vi.fn<(problem: ModProblem) => Promise<void>>(async () => {}), onExit = vi.fn()) {
	const view = render(CheckPanel, { problems: checkMod(mod), onFix, onExit });
	return { ...view, onFix, onExit };
}

const items = () => screen.queryAllByRole('listitem');

afterEach(cleanup);

describe('the check panel', () => {
	it('lists the errors, then the warnings, under their counts, each with its record and its fix', () => {
		showPanel(troubledMod());
		expect(screen.getAllByRole('heading', { level: 3 }).map((head) => head.textContent)).toEqual(['1 error', '3 warnings']);
		expect(items().map((item) => [item.querySelector('bdi')?.textContent, within(item).getByRole('button').textContent])).toEqual([
			['22 pin <b>|Bar', 'Open'],
			['Mod settings', 'Open'],
			['Lost', 'Remove'],
			['Gone', 'Remove']
		]);
	});

	it('shows names from the file as text, and reads each fix with its problem', () => {
		showPanel(troubledMod());
		expect(document.querySelector('b')).toBeNull();
		const open = within(items()[0]).getByRole('button');
		const description = document.getElementById(open.getAttribute('aria-describedby') ?? '');
		expect(description?.textContent?.replace(/\s+/g, ' ').trim()).toBe(
			'Error: 22 pin <b>|Bar: Package name is invalid: it must read like "14 pin DIP" and hold neither "|" nor ";".'
		);
	});

	it('hands the problem of a pressed fix to the editor', async () => {
		const { onFix } = showPanel(troubledMod());
		await fireEvent.click(within(items()[2]).getByRole('button', { name: 'Remove' }));
		expect((onFix.mock.calls[0][0] as ModProblem).record).toEqual({ kind: 'research', index: 0, name: 'Lost' });
	});

	it('says so when it finds nothing, and closes by its button or Escape', async () => {
		const { onExit } = showPanel(modOf([pckg('21 pin Foo')], []));
		expect(items()).toHaveLength(0);
		expect(screen.getByText('No problems found.')).toBeTruthy();
		expect(screen.getByRole('region', { name: 'Check mod' })).toBeTruthy();
		await fireEvent.click(screen.getByRole('button', { name: 'Close' }));
		await fireEvent.keyDown(window, { key: 'Escape' });
		expect(onExit).toHaveBeenCalledTimes(2);
	});
});

describe('the check entry\'s name', () => {
	it.each([
		[0, 0, 'Check mod: no problems'],
		[1, 0, 'Check mod: 1 error'],
		[0, 1, 'Check mod: 1 warning'],
		[2, 3, 'Check mod: 2 errors, 3 warnings']
	])('%i errors and %i warnings: %s', (errors, warnings, name) => {
		expect(checkEntryName({ errors, warnings })).toBe(name);
	});
});
