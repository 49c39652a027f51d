// @vitest-environment jsdom
import { get } from 'svelte/store';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { NEW_PACKAGE_DEFAULTS, type Mod } from '../model';
import { modOf, researchOf } from '../model/testing/records';
import type { FormDraft } from './form_draft';
import { ModSession, type EditorLink } from './mod_session';
import { navigate } from './navigation';
import { installPageCalls, type FkPage } from './page_calls';
import { FakeHost } from './testing/fake_host';

vi.mock('./navigation', () => ({ navigate: vi.fn() }));

let host: FakeHost;
beforeEach(() => {
	vi.mocked(navigate).mockClear();
	host = new FakeHost().install();
});

function sessionWith(mod?: Mod) {
	const session = new ModSession(mod);
	const change = () => {
		mod?.packages.push({ ...NEW_PACKAGE_DEFAULTS });
		if (mod) session.publish(mod);
	};
	return { session, page: session.pageCalls(), change };
}

/** The editor as the session sees it, with an open form whose edits the test sets. */
function editorWith(form?: Partial<FormDraft>): EditorLink & { problems: unknown[] } {
	const problems: unknown[] = [];
	return {
		problems,
		formChanged: () => form?.changed?.() ?? false,
		confirmForm: async () => (form?.changed?.() ? form.confirm!() : true),
		showSaveProblem: (problem) => problems.push(problem),
		askToDiscard: async () => true
	};
}

describe('the calls the host makes', () => {
	it('names the held mod only while it has unsaved changes', () => {
		expect(sessionWith().page.unsavedModName()).toBeNull();
		const { page, change } = sessionWith(modOf([]));
		expect(page.unsavedModName()).toBeNull();
		change();
		expect(page.unsavedModName()).toBe('Tiny Chips');
	});

	it('saves from whichever screen is shown, and says what came of it', async () => {
		const { page, change } = sessionWith(modOf([]));
		change();
		host.saveAnswers.push(null, '/tmp/tiny.fkmod');
		expect(await page.saveBeforeClose()).toBe(false);
		expect(await page.saveBeforeClose()).toBe(true);
		expect(host.files.has('/tmp/tiny.fkmod')).toBe(true);
		expect(navigate).not.toHaveBeenCalled();
	});

	it('moves to the editor to show why a save was refused when no editor is shown', async () => {
		const { session, page } = sessionWith(modOf([], [researchOf('Orphan')]));
		const mod = get(session.store)!;
		mod.meta.version = '2';
		session.publish(mod);
		expect(await page.saveBeforeClose()).toBe(false);
		expect(navigate).toHaveBeenCalledWith('/edit');
		const editor = editorWith();
		session.attachEditor(editor);
		expect(editor.problems).toEqual([{ kind: 'refused', message: expect.stringContaining('no packages') }]);
	});

	it('has nothing to save, and loses nothing, without changes', async () => {
		const { page } = sessionWith(modOf([]));
		expect(await page.saveBeforeClose()).toBe(true);
		expect(host.requests).toEqual([]);
	});

	it('are put on window.fkPage next to what else it offers, and a waiting host is told', () => {
		const page = window as unknown as { fkPage?: Record<string, unknown> };
		const other = () => null;
		page.fkPage = { other };
		const ready = vi.fn();
		window.addEventListener('fkpageready', ready, { once: true });
		const calls: FkPage = new ModSession().pageCalls();
		installPageCalls(calls);
		expect(page.fkPage).toEqual({ other, ...calls });
		expect(ready).toHaveBeenCalledOnce();
		delete page.fkPage;
	});
});
