import { get, writable } from 'svelte/store';
import { describe, expect, it } from 'vitest';
import { copyOfMod, NEW_PACKAGE_DEFAULTS, NEW_RESEARCH_DEFAULTS, type Mod } from '../model';
import { modOf, SAMPLE_META } from '../model/testing/records';
import { hasUnsavedChanges, ModChanges } from './mod_changes';

function heldMod(): Mod {
	return modOf([{ ...NEW_PACKAGE_DEFAULTS }], [NEW_RESEARCH_DEFAULTS('DIP', 'x')], { author: 'Ada', version: '1.0' });
}

describe('hasUnsavedChanges', () => {
	const saved = heldMod();
	it.each<[string, (mod: Mod) => void, boolean]>([
		['nothing changed', () => {}, false],
		['a package field changed', (mod) => (mod.packages[0].cost = 1), true],
		['a field emptied', (mod) => (mod.packages[0].perf = null), true],
		['a package added', (mod) => mod.packages.push({ ...NEW_PACKAGE_DEFAULTS, name: '2 pin X' }), true],
		['a research entry removed', (mod) => mod.research?.pop(), true],
		['the header changed', (mod) => (mod.meta.toolVersion = '1.0.1'), true],
		['a change undone by hand', (mod) => ((mod.packages[0].cost = 1), (mod.packages[0].cost = 1000)), false],
		['every record replaced by an equal copy', (mod) => (mod.packages = mod.packages.map((pckg) => ({ ...pckg }))), false],
		['a field set to a number written alike', (mod) => (mod.packages[0].perf = -0), false]
	])('%s', (_, change, unsaved) => {
		const mod = heldMod();
		change(mod);
		expect(hasUnsavedChanges(mod, saved)).toBe(unsaved);
	});

	it('holds nothing unsaved while no mod is held', () => {
		expect(hasUnsavedChanges(undefined, undefined)).toBe(false);
	});
});

describe('the record of a store', () => {
	function storeWith(mod?: Mod) {
		const store = writable<Mod | undefined>(mod);
		const changes = new ModChanges(store);
		return { store, changes, unsaved: () => get(changes.unsaved) };
	}

	it('takes what the store held when first asked as loaded, and follows each publish', () => {
		const mod = heldMod();
		const { store, changes, unsaved } = storeWith(mod);
		expect(unsaved()).toBe(false);
		mod.packages[0].name = '16 pin DIP';
		expect(unsaved()).toBe(false); // a change counts once it is published
		store.set(mod);
		expect(unsaved()).toBe(true);
		expect(changes.unsavedModName()).toBe('Tiny Chips');
		mod.packages[0].name = NEW_PACKAGE_DEFAULTS.name;
		store.set(mod);
		expect(changes.unsavedModName()).toBeNull();
	});

	it('counts a newly held mod as unchanged until its first change, a new empty one too', () => {
		const { store, changes, unsaved } = storeWith(heldMod());
		const fresh: Mod = { meta: { ...SAMPLE_META, name: 'New' }, packages: [], research: [] };
		store.set({ ...heldMod(), packages: [] });
		expect(unsaved()).toBe(true);
		changes.hold(fresh);
		expect(get(store)).toBe(fresh);
		expect(unsaved()).toBe(false);
		fresh.packages.push({ ...NEW_PACKAGE_DEFAULTS });
		store.set(fresh);
		expect(changes.unsavedModName()).toBe('New');
	});

	it('tells a held mod changed in place from one changed back, each record and the header alike', () => {
		const { store, changes, unsaved } = storeWith();
		const mod = heldMod();
		changes.hold(mod);
		mod.packages[0].cost = 1;
		mod.research![0].x = 7;
		mod.meta.author = 'Grace';
		store.set(mod);
		expect(unsaved()).toBe(true);
		Object.assign(mod, heldMod());
		store.set(mod);
		expect(unsaved()).toBe(false);
	});

	it('is clean after a save of the mod as it is, and not after a save of an older state', () => {
		const mod = heldMod();
		const { store, changes, unsaved } = storeWith(mod);
		mod.meta.version = '1.1';
		store.set(mod);
		const written = copyOfMod(mod);
		changes.markSaved(mod, written);
		expect(unsaved()).toBe(false);
		// Edited while the write was on its way: the file holds the state before.
		mod.meta.version = '1.2';
		store.set(mod);
		changes.markSaved(mod, written);
		expect(unsaved()).toBe(true);
	});

	it('takes a save that ends after another mod was held for none of that mod', () => {
		const { store, changes, unsaved } = storeWith();
		const earlier = heldMod();
		changes.hold(earlier);
		const written = copyOfMod(earlier);
		const later = { ...heldMod(), packages: [] };
		changes.hold(later);
		changes.markSaved(earlier, written);
		expect(unsaved()).toBe(false);
		later.meta.name = 'Renamed';
		store.set(later);
		later.meta.name = SAMPLE_META.name;
		store.set(later);
		expect(unsaved()).toBe(false);
	});

	it('holds nothing unsaved while the store is empty', () => {
		const { changes, unsaved } = storeWith();
		expect(unsaved()).toBe(false);
		expect(changes.unsavedModName()).toBeNull();
	});
});
