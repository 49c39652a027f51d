// @vitest-environment jsdom
import { get } from 'svelte/store';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { NEW_PACKAGE_DEFAULTS, type Mod } from '../model';
import { modOf, researchOf, SAMPLE_META } from '../model/testing/records';
import type { FormDraft } from './form_draft';
import { ModSession, type EditorLink } from './mod_session';
import { navigate } from './navigation';
import { installPageCalls, type FkPage } from './page_calls';
import { FakeHost, settle } from './testing/fake_host';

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

describe('saving before the window closes', () => {
	it('answers saved only when nothing is unsaved after its save, a save running before included', async () => {
		const { session, page, change } = sessionWith(modOf([]));
		change();
		host.saveAnswers.push('/tmp/first.fkmod');
		host.held.add('writeFileBytes');
		const running = session.save(); // Ctrl+S: its copy is taken before the next change
		await settle();
		change();
		const closing = page.saveBeforeClose();
		host.release('writeFileBytes');
		expect(await running).toBe(true);
		// The dialog of its own save is cancelled: what changed meanwhile is still unsaved.
		expect(await closing).toBe(false);
		expect(page.unsavedModName()).toBe('Tiny Chips');
		host.saveAnswers.push('/tmp/second.fkmod');
		expect(await page.saveBeforeClose()).toBe(true);
	});

	it('takes no input until the last of two saves for closing has ended', async () => {
		const { session, page } = sessionWith(modOf([]));
		const answers: ((accepted: boolean) => void)[] = [];
		const confirm = () => new Promise<boolean>((answer) => answers.push(answer));
		session.attachEditor(editorWith({ changed: () => true, confirm }));
		const first = page.saveBeforeClose();
		const second = page.saveBeforeClose(); // the window was closed again meanwhile
		await settle();
		answers[0](false);
		expect(await first).toBe(false);
		expect(get(session.closingSave)).toBe(true);
		answers[1](false);
		expect(await second).toBe(false);
		expect(get(session.closingSave)).toBe(false);
	});

	it('confirms an open form first, and saves nothing when the form refuses', async () => {
		const { session, page } = sessionWith(modOf([]));
		let refuse = true;
		const confirm = vi.fn(() => !refuse);
		session.attachEditor(editorWith({ changed: () => refuse, confirm }));
		expect(await page.saveBeforeClose()).toBe(false);
		expect(host.requests).toEqual([]);
		refuse = false;
		expect(await page.saveBeforeClose()).toBe(true);
		expect(confirm).toHaveBeenCalledOnce();
	});

	it('leaves the saved state of a mod held after a save began to that mod', async () => {
		const { session, page, change } = sessionWith(modOf([]));
		change();
		host.saveAnswers.push('/tmp/first.fkmod');
		host.held.add('writeFileBytes');
		const running = session.save();
		await settle();
		const other = modOf([], [], { name: 'Other' });
		session.hold(other);
		host.release('writeFileBytes');
		await running;
		other.meta.version = '9';
		session.publish(other);
		other.meta.version = SAMPLE_META.version;
		session.publish(other);
		expect(page.unsavedModName()).toBeNull();
	});
});
