import { describe, expect, it } from 'vitest';
import { NEW_PACKAGE_DEFAULTS, NEW_RESEARCH_DEFAULTS, type PackageEntry, type ResearchEntry } from '../../model';
import { packageOf } from '../../model/testing/records';
import { PackageForm } from './package_form.svelte';

const pckg = (fields: Partial<PackageEntry>) => packageOf(NEW_PACKAGE_DEFAULTS.name, fields);
const acceptAnyName = () => undefined;

describe('opening a package', () => {
	it.each([
		{ name: '20 pin DIP', type: 'DIP', part: 'DIP', pins: 20, heading: '20 pin DIP' },
		{ name: '64 pin PLCC', type: 'PLCC', part: 'PLCC', pins: 64, heading: '64 pin PLCC' },
		{ name: '14 pin dip', type: 'Custom', part: 'dip', pins: 14, heading: '14 pin dip' },
		{ name: 'Foo', type: 'DIP', part: 'DIP', pins: 14, heading: '14 pin DIP' },
		{ name: 'old 0300 PIN NovaSeriesXL tail', type: 'Custom', part: 'NovaSeries', pins: 300, heading: '300 pin NovaSeries' },
		{ name: '12000 pin PGA', type: 'PGA', part: 'PGA', pins: 9999, heading: '9999 pin PGA' }
	])('$name opens as $heading', ({ name, type, part, pins, heading }) => {
		const form = new PackageForm(pckg({ name }), undefined);
		expect([form.packageType, form.packageName, form.numPins, form.editing.name]).toEqual([type, part, pins, heading]);
	});

	it('gives an unresearched package without an entry the default entry, so that it can be stored', () => {
		const form = new PackageForm(pckg({ name: '40 pin PLCC', res: 0 }), undefined);
		expect(form.research).toEqual(NEW_RESEARCH_DEFAULTS('PLCC', 'PLCC'));
	});

	it('gives a researched package no research entry', () => {
		expect(new PackageForm(pckg({ res: 1 }), undefined).research).toBeUndefined();
	});

	it('takes every not-a-number field from a file for empty, as its box shows it', () => {
		const research = { ...NEW_RESEARCH_DEFAULTS('DIP', 'DIP'), x: Number.NaN, year: Number.NaN };
		const form = new PackageForm(pckg({ name: '20 pin DIP', res: 0, cost: Number.NaN, maxClock: Number.NaN }), research);
		expect([form.editing.cost, form.editing.maxClock, form.editing.unit]).toEqual([null, null, 10]);
		expect([form.research?.x, form.research?.year, form.research?.cost]).toEqual([null, null, 5000]);
		expect(form.confirm(acceptAnyName)).toBeUndefined();
		// Repaired as empty fields are; the others stay empty, as shown.
		expect([form.editing.maxClock, form.research?.x, form.editing.cost, form.research?.year]).toEqual([200, 1, null, null]);
	});

	it('takes a not-a-number research state for empty: the package must be researched', () => {
		const form = new PackageForm(pckg({ res: Number.NaN }), undefined);
		expect([form.researched, form.needsResearch, form.research]).toEqual([false, true, NEW_RESEARCH_DEFAULTS('DIP', 'DIP')]);
	});
});

describe('changing the fields', () => {
	it('rebuilds the name from the type, the custom name and the pin count', () => {
		const form = new PackageForm(pckg({ name: '20 pin DIP' }), undefined);
		const steps: [() => void, string, string][] = [
			[() => form.chooseType('Custom'), '20 pin DIP', 'DIP'],
			[() => (form.packageName = 'Nova '), '20 pin Nova ', 'Nova '],
			[() => (form.numPins = 300), '300 pin Nova ', 'Nova '],
			[() => (form.numPins = null), ' pin Nova ', 'Nova '],
			[() => (form.numPins = 2.5), '2.5 pin Nova ', 'Nova '],
			[() => form.chooseType('PGA'), '2.5 pin PGA', 'PGA'],
			[() => form.chooseType('Custom'), '2.5 pin PGA', 'PGA']
		];
		for (const [change, name, part] of steps) {
			change();
			expect([form.editing.name, form.packageName]).toEqual([name, part]);
		}
	});

	it('unticking Researched creates the default entry from the type chosen at that moment', () => {
		const form = new PackageForm(pckg({ name: '20 pin DIP' }), undefined);
		form.chooseType('Custom');
		form.packageName = 'Nova';
		form.researched = false;
		expect(form.editing.res).toBe(0);
		expect(form.research).toEqual(NEW_RESEARCH_DEFAULTS('Custom', 'Nova'));
		form.chooseType('PGA');
		expect(form.research?.category).toBe('Custom');
	});

	it('ticking Researched hides the entry and unticking brings it back unchanged', () => {
		const entry: ResearchEntry = { ...NEW_RESEARCH_DEFAULTS('DIP', '16 pin DIP'), x: 7, tab: 'Tech' };
		const form = new PackageForm(pckg({ name: '16 pin DIP', res: 0 }), entry);
		form.research!.year = 1999;
		form.researched = true;
		expect([form.editing.res, form.needsResearch]).toEqual([1, false]);
		form.researched = false;
		expect(form.research).toEqual({ ...entry, year: 1999 });
	});
});
