// @vitest-environment jsdom
// The check runs after the frame that shows a published change, once however often the mod was
// published meanwhile and however many parts of the editor show what it finds, and not when only
// the screen's own state changes; a change made while it runs has it begin again.
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { tick } from 'svelte';
import { afterEach, expect, it, vi } from 'vitest';
import { ModSession } from '../../frame/mod_session';
import { MOD_KEY } from '../../frame/store';
import { checkModInSteps } from '../../model';
import { modOf, packageOf as pckg, researchOf } from '../../model/testing/records';
import EditorScreen from '../EditorScreen.svelte';

vi.mock('../../model', async (importOriginal) => {
	const model = await importOriginal<typeof import('../../model')>();
	return { ...model, checkModInSteps: vi.fn(model.checkModInSteps) };
});

afterEach(() => {
	cleanup();
	vi.clearAllMocks();
	vi.restoreAllMocks();
});

it('checks the mod once after each change, not before the change is shown', async () => {
	const mod = modOf([pckg('21 pin Foo'), pckg('21 pin Foo'), pckg('22 pin Bar')], [researchOf('Lost')]);
	const session = new ModSession(mod);
	render(EditorScreen, { context: new Map([[MOD_KEY, session]]) });
	await session.problemsFollowed();
	expect(checkModInSteps).toHaveBeenCalledTimes(1);

	await fireEvent.click(screen.getByRole('columnheader', { name: 'Cost' }));
	await fireEvent.click(screen.getByRole('button', { name: /^Check mod/ }));
	await session.problemsFollowed();
	expect(checkModInSteps).toHaveBeenCalledTimes(1);

	mod.packages[1].name = '23 pin Foo';
	session.publish(mod);
	session.publish(mod);
	expect(checkModInSteps).toHaveBeenCalledTimes(1);
	// Until it has run, the entry tells a screen reader that its counts are about to change.
	const entry = screen.getByRole('button', { name: /^Check mod/ });
	await tick();
	expect(entry.getAttribute('aria-busy')).toBe('true');
	await session.problemsFollowed();
	await tick();
	expect(checkModInSteps).toHaveBeenCalledTimes(2);
	expect(entry.getAttribute('aria-label')).toBe('Check mod: 1 warning');
	expect(entry.hasAttribute('aria-busy')).toBe(false);
});

it('begins again on the mod as last published when a change comes while it runs', async () => {
	const session = new ModSession(modOf([pckg('21 pin Foo')]));
	render(EditorScreen, { context: new Map([[MOD_KEY, session]]) });
	await session.problemsFollowed();
	// Every step of the check outlasts its slice: the next step waits for a task of its own.
	let now = 0;
	vi.spyOn(performance, 'now').mockImplementation(() => (now += 10));
	const { checkModInSteps: check } = await vi.importActual<typeof import('../../model')>('../../model');
	const started = new Promise<void>((resolve) =>
		vi.mocked(checkModInSteps).mockImplementationOnce((mod) => {
			resolve();
			return check(mod);
		})
	);
	session.publish(modOf([pckg('21 pin Foo'), pckg('21 pin Foo')]));
	await started;
	session.publish(modOf([pckg('21 pin Foo'), pckg('22 pin Bar')]));
	await session.problemsFollowed();
	await tick();
	expect(checkModInSteps).toHaveBeenCalledTimes(3);
	expect(screen.getByRole('button', { name: /^Check mod/ }).getAttribute('aria-label')).toBe('Check mod: no problems');
});
