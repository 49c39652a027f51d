// @vitest-environment jsdom
import { writable } from 'svelte/store';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { NEW_PACKAGE_DEFAULTS, type Mod } from '../model';
import { navigate } from './navigation';
import { installPageEntry, offerSaveFlow } from './page_entry';

vi.mock('./navigation', () => ({ navigate: vi.fn() }));

interface FkPage {
	unsavedModName(): string | null;
	saveBeforeClose(): Promise<boolean>;
}

const META = { author: 'Ada', name: 'Tiny Chips', version: '1.0', gameVersion: '0.2.12', toolVersion: '1.0.0' };

function pageWith(mod?: Mod) {
	const store = writable<Mod | undefined>(mod);
	installPageEntry(store);
	const page = (window as unknown as { fkPage: FkPage }).fkPage;
	const change = () => {
		mod?.packages.push({ ...NEW_PACKAGE_DEFAULTS });
		store.set(mod);
	};
	return { page, change };
}

beforeEach(() => {
	vi.mocked(navigate).mockClear();
	delete (window as unknown as { fkPage?: FkPage }).fkPage;
});

describe('window.fkPage', () => {
	it('names the held mod only while it has unsaved changes', () => {
		expect(pageWith().page.unsavedModName()).toBeNull();
		const { page, change } = pageWith({ meta: { ...META }, packages: [] });
		expect(page.unsavedModName()).toBeNull();
		change();
		expect(page.unsavedModName()).toBe('Tiny Chips');
	});

	it('saves through the editor shown, and says what came of it', async () => {
		const { page, change } = pageWith({ meta: { ...META }, packages: [] });
		change();
		const save = vi.fn().mockResolvedValueOnce(false).mockResolvedValueOnce(true);
		const withdraw = offerSaveFlow(save);
		expect(await page.saveBeforeClose()).toBe(false);
		expect(await page.saveBeforeClose()).toBe(true);
		expect(navigate).not.toHaveBeenCalled();
		withdraw();
	});

	it('moves to the editor first from another screen and saves once it is up', async () => {
		const { page, change } = pageWith({ meta: { ...META }, packages: [] });
		change();
		const saved = page.saveBeforeClose();
		expect(navigate).toHaveBeenCalledWith('/edit');
		const withdraw = offerSaveFlow(async () => true);
		expect(await saved).toBe(true);
		withdraw();
	});

	it('has nothing to save, and loses nothing, without changes', async () => {
		const { page } = pageWith({ meta: { ...META }, packages: [] });
		expect(await page.saveBeforeClose()).toBe(true);
		expect(navigate).not.toHaveBeenCalled();
	});
});
