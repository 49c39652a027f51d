// @vitest-environment jsdom
import { get } from 'svelte/store';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { NEW_PACKAGE_DEFAULTS, readRecoveryCopy, type Mod } from '../model';
import { modOf, researchOf, SAMPLE_META } from '../model/testing/records';
import type { FormDraft } from './form_draft';
import { ModSession, type EditorLink } from './mod_session';
import { navigate } from './navigation';
import { installPageCalls, type FkPage } from './page_calls';
import { RECOVERY_QUIET_MS } from './recovery_writer';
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
function editorWith(form?: Partial<FormDraft>): EditorLink & { problems: unknown[]; savedTo: string[] } {
	const problems: unknown[] = [];
	const savedTo: string[] = [];
	return {
		problems,
		savedTo,
		formChanged: () => form?.changed?.() ?? false,
		confirmForm: async () => (form?.changed?.() ? form.confirm!() : true),
		showSaveProblem: (problem) => problems.push(problem),
		showSaved: (fileName) => savedTo.push(fileName),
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
		expect(host.sentBesideRecoveryCopies()).toEqual([]);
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
		// What changed meanwhile goes to the file the first save chose, without a second dialog.
		expect(await closing).toBe(true);
		expect(page.unsavedModName()).toBeNull();
		expect(host.sent('pickSaveFile')).toHaveLength(1);
		expect(host.files.get('/tmp/first.fkmod')?.match(/14 pin DIP/g)).toHaveLength(2);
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
		expect(host.sentBesideRecoveryCopies()).toEqual([]);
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

describe('the recovery copy', () => {
	beforeEach(() => vi.useFakeTimers());
	afterEach(() => vi.useRealTimers());
	const quietPeriod = () => vi.advanceTimersByTimeAsync(RECOVERY_QUIET_MS);
	const keptCopy = () => host.recoveryCopy && readRecoveryCopy(host.recoveryCopy);

	it('holds the unsaved mod and its file, and goes with a save or when another mod is held', async () => {
		const mod = modOf([]);
		const { session } = sessionWith();
		session.hold(mod, '/mods/tiny.fkmod');
		mod.packages.push({ ...NEW_PACKAGE_DEFAULTS });
		session.publish(mod);
		await quietPeriod();
		expect(keptCopy()).toEqual({ mod, time: expect.any(Number), file: '/mods/tiny.fkmod' });

		host.saveAnswers.push('/mods/saved.fkmod');
		expect(await session.saveAs()).toBe(true);
		expect(host.recoveryCopy).toBeUndefined();
		mod.meta.version = '2';
		session.publish(mod);
		await quietPeriod();
		expect(keptCopy()).toMatchObject({ file: '/mods/saved.fkmod' });

		session.hold(modOf([], undefined, { name: 'Other' }));
		await vi.advanceTimersByTimeAsync(0);
		expect(host.recoveryCopy).toBeUndefined();
	});

	it('restores a mod as unsaved, its save dialog starting at the file it came from, saved there at once only after', async () => {
		const { session, page } = sessionWith();
		const mod = modOf([{ ...NEW_PACKAGE_DEFAULTS }]);
		host.recoveryCopy = 'the restored copy';
		session.holdRecovered({ mod, time: 1, file: '/mods/tiny.fkmod' });
		expect(get(session.store)).toBe(mod);
		expect(page.unsavedModName()).toBe('Tiny Chips');

		host.saveAnswers.push('/mods/tiny.fkmod');
		expect(await session.save()).toBe(true);
		expect(host.sent('pickSaveFile')[0].options).toMatchObject({ suggestedFile: '/mods/tiny.fkmod' });
		expect(host.recoveryCopy).toBeUndefined();
		mod.meta.version = '2';
		session.publish(mod);
		expect(await session.save()).toBe(true);
		expect(host.sent('pickSaveFile')).toHaveLength(1);
		expect(host.files.get('/mods/tiny.fkmod')).toContain('[Mod Version: 2]');
	});
});

describe('where a save writes', () => {
	const dialogs = () => host.sent('pickSaveFile').map((request) => (request.options as { suggestedFile: string }).suggestedFile);

	it('writes a loaded mod back to its file at once, and through the dialog at its file when asked', async () => {
		const { session } = sessionWith();
		const editor = editorWith();
		session.attachEditor(editor);
		session.hold(modOf([]), '/mods/tiny.fkmod');
		expect(await session.save()).toBe(true);
		expect(dialogs()).toEqual([]);
		expect(host.sent('writeFileBytes').map((request) => request.path)).toEqual(['/mods/tiny.fkmod']);

		host.saveAnswers.push(null, '/other/copy.fkmod');
		expect(await session.saveAs()).toBe(false);
		expect(await session.saveAs()).toBe(true);
		expect(await session.save()).toBe(true);
		expect(dialogs()).toEqual(['/mods/tiny.fkmod', '/mods/tiny.fkmod']);
		expect(host.sent('writeFileBytes').map((request) => request.path)).toEqual([
			'/mods/tiny.fkmod',
			'/other/copy.fkmod',
			'/other/copy.fkmod'
		]);
		expect(editor.savedTo).toEqual(['tiny.fkmod', 'copy.fkmod', 'copy.fkmod']);
	});

	it('asks where a new mod goes, suggesting its name, then keeps to the file it chose', async () => {
		const { session } = sessionWith(modOf([]));
		host.saveAnswers.push('/mods/chips.fkmod');
		expect(await session.save()).toBe(true);
		expect(await session.save()).toBe(true);
		expect(dialogs()).toEqual(['Tiny Chips.fkmod']);
		expect(host.sent('writeFileBytes')).toHaveLength(2);
	});

	it('names the held mod in the window title: its file once it has one, marked while unsaved', async () => {
		const { session } = sessionWith();
		const mod = modOf([]);
		const change = () => {
			mod.meta.version += '1';
			session.publish(mod);
		};
		const steps: [string, () => unknown, string][] = [
			['nothing held', () => {}, 'FK Mod Tool'],
			['a new mod', () => session.hold(mod), 'Tiny Chips \u2022 FK Mod Tool'],
			['changed', change, '*Tiny Chips \u2022 FK Mod Tool'],
			['saved', () => host.saveAnswers.push('/mods/tiny.fkmod') && session.save(), 'tiny.fkmod \u2022 FK Mod Tool'],
			['changed again', change, '*tiny.fkmod \u2022 FK Mod Tool'],
			['another loaded', () => session.hold(modOf([]), '/mods/other.fkmod'), 'other.fkmod \u2022 FK Mod Tool']
		];
		for (const [step, act, title] of steps) {
			await act();
			expect([step, get(session.title)]).toEqual([step, title]);
		}
	});
});
