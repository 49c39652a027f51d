// @vitest-environment jsdom
// The check runs after the frame that shows a published change, once however often the mod was
// published meanwhile and however many parts of the editor show what it finds, and not when only
// the screen's own state changes.
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { tick } from 'svelte';
import { afterEach, expect, it, vi } from 'vitest';
import { ModSession } from '../../frame/mod_session';
import { MOD_KEY } from '../../frame/store';
import { checkMod } from '../../model';
import { modOf, packageOf as pckg, researchOf } from '../../model/testing/records';
import EditorScreen from '../EditorScreen.svelte';

vi.mock('../../model', async (importOriginal) => {
	const model = await importOriginal<typeof import('../../model')>();
	return { ...model, checkMod: vi.fn(model.checkMod) };
});

afterEach(cleanup);

it('checks the mod once after each change, not before the change is shown', async () => {
	const mod = modOf([pckg('21 pin Foo'), pckg('21 pin Foo'), pckg('22 pin Bar')], [researchOf('Lost')]);
	const session = new ModSession(mod);
	render(EditorScreen, { context: new Map([[MOD_KEY, session]]) });
	await session.problemsFollowed();
	expect(checkMod).toHaveBeenCalledTimes(1);

	await fireEvent.click(screen.getByRole('columnheader', { name: 'Cost' }));
	await fireEvent.click(screen.getByRole('button', { name: /^Check mod/ }));
	await session.problemsFollowed();
	expect(checkMod).toHaveBeenCalledTimes(1);

	mod.packages[1].name = '23 pin Foo';
	session.publish(mod);
	session.publish(mod);
	expect(checkMod).toHaveBeenCalledTimes(1);
	await session.problemsFollowed();
	await tick();
	expect(checkMod).toHaveBeenCalledTimes(2);
	expect(screen.getByRole('button', { name: /^Check mod/ }).getAttribute('aria-label')).toBe('Check mod: 1 warning');
});
