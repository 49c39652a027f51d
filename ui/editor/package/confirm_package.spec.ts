import { describe, expect, it } from 'vitest';
import {
	findResearchByName,
	NEW_RESEARCH_DEFAULTS,
	type Mod,
	type PackageEntry,
	type ResearchEntry
} from '../../model';
import { modOf, packageOf as pckg } from '../../model/testing/records';
import type { PackageForm } from './package_form.svelte';
import { PACKAGE_MESSAGES } from './package_messages';
import { confirmForm as confirm, openForm as open } from './testing/form_steps';

const entry = (name: string, fields: Partial<ResearchEntry> = {}): ResearchEntry => ({
	...NEW_RESEARCH_DEFAULTS('DIP', name),
	x: 3,
	y: 2,
	...fields
});

// Index 0 needs research and has its entry in the middle of the list; 1 and 2 need none;
// 3 needs research and has no entry (as a file can have it); 1 keeps an old entry of its name.
function sampleMod(): Mod {
	return modOf(
		[
			pckg('16 pin DIP', { res: 0 }),
			pckg('20 pin PGA'),
			pckg('Foo', { res: 1 }),
			pckg('28 pin PLCC', { res: 0 }),
			pckg('8 pin Nova')
		],
		[entry('Unrelated'), entry('16 pin DIP', { tab: 'Tech', category: 'PGA' }), entry('20 pin PGA')]
	);
}

type Case = {
	case: string;
	index: number;
	edit: (form: PackageForm) => void;
	message: string;
	/** What the form holds afterwards: repairs made before the refusal. */
	form?: (form: PackageForm) => unknown[];
	formHolds?: unknown[];
};

const refusals: Case[] = [
	{ case: 'X beyond 110', index: 0, edit: (f) => (f.research!.x = 110.5), message: PACKAGE_MESSAGES.xTooLarge },
	{ case: 'Y beyond 19', index: 0, edit: (f) => (f.research!.y = 19.01), message: PACKAGE_MESSAGES.yTooLarge },
	{
		case: 'X beyond 110 before the other repairs',
		index: 0,
		edit: (f) => ((f.research!.x = 111), (f.editing.maxClock = 150)),
		message: PACKAGE_MESSAGES.xTooLarge,
		form: (f) => [f.editing.maxClock],
		formHolds: [150]
	},
	{
		case: 'pin count 10000, after the limitations are repaired',
		index: 1,
		edit: (f) => ((f.numPins = 10000), (f.editing.maxClock = 150), (f.editing.time = -3), (f.editing.maxCore = '-1')),
		message: PACKAGE_MESSAGES.pinCount,
		form: (f) => [f.editing.maxClock, f.editing.time, f.editing.maxCore, f.editing.name],
		formHolds: [200, 0, '0', '10000 pin PGA']
	},
	{
		case: 'pin count 1, after X 0 is raised to 1',
		index: 0,
		edit: (f) => ((f.numPins = 1), (f.research!.x = 0)),
		message: PACKAGE_MESSAGES.pinCount,
		form: (f) => [f.research!.x],
		formHolds: [1]
	},
	{ case: 'an empty pin count', index: 1, edit: (f) => (f.numPins = null), message: PACKAGE_MESSAGES.pinCount },
	{
		case: 'a blank custom name',
		index: 1,
		edit: (f) => (f.chooseType('Custom'), (f.packageName = '')),
		message: PACKAGE_MESSAGES.blankName
	},
	{ case: 'a ";" in the name', index: 1, edit: (f) => (f.packageName = 'A;B'), message: PACKAGE_MESSAGES.invalidName },
	{ case: 'a "|" in the name', index: 1, edit: (f) => (f.packageName = 'A|B'), message: PACKAGE_MESSAGES.invalidName },
	{
		case: 'a custom name starting with a space',
		index: 1,
		edit: (f) => (f.packageName = ' Nova'),
		message: PACKAGE_MESSAGES.invalidName
	},
	{
		case: 'a name of 22 characters',
		index: 1,
		edit: (f) => ((f.numPins = 1234.56), (f.packageName = 'ABCDEFGHIJ')),
		message: PACKAGE_MESSAGES.invalidName
	},
	{
		case: 'the name of another package of the mod',
		index: 0,
		edit: (f) => (f.chooseType('PGA'), (f.numPins = 20)),
		message: PACKAGE_MESSAGES.duplicateInMod
	},
	{
		case: 'a CPU research name of the base game',
		index: 1,
		edit: (f) => (f.chooseType('DIP'), (f.numPins = 24)),
		message: PACKAGE_MESSAGES.duplicateInBaseGame
	},
	{
		case: 'a package without a package name, confirmed as it opened',
		index: 2,
		edit: () => {},
		message: PACKAGE_MESSAGES.duplicateInBaseGame
	}
];

describe('confirming a package that is refused', () => {
	it.each(refusals)('$case', ({ index, edit, message, form: read, formHolds }) => {
		const mod = sampleMod();
		const form = open(mod, index);
		edit(form);
		expect(confirm(form, mod, index)).toBe(message);
		expect(mod).toEqual(sampleMod());
		if (read) expect(read(form)).toEqual(formHolds);
	});
});

type Stored = {
	case: string;
	index: number;
	edit: (form: PackageForm) => void;
	pckg: Partial<PackageEntry>;
	/** Names in the research list afterwards. */
	researchNames: string[];
	/** The stored research entry of the package, if it needs research. */
	research?: Partial<ResearchEntry>;
};

const stores: Stored[] = [
	{
		case: 'renaming carries the research entry along at its place',
		index: 0,
		edit: (f) => ((f.numPins = 20), (f.research!.year = 1985)),
		pckg: { name: '20 pin DIP', res: 0 },
		researchNames: ['Unrelated', '20 pin DIP', '20 pin PGA'],
		research: { name: '20 pin DIP', year: 1985, tab: 'Tech', category: 'PGA' }
	},
	{
		case: 'ticking Researched before confirming removes the entry',
		index: 0,
		edit: (f) => ((f.numPins = 20), (f.researched = true), (f.research!.x = 500)),
		pckg: { name: '20 pin DIP', res: 1 },
		researchNames: ['Unrelated', '20 pin PGA']
	},
	{
		case: 'keeping its own name is accepted',
		index: 0,
		edit: () => {},
		pckg: { name: '16 pin DIP' },
		researchNames: ['Unrelated', '16 pin DIP', '20 pin PGA'],
		research: { name: '16 pin DIP', x: 3 }
	},
	{
		case: 'unticking Researched appends the default entry under the full name at X 1',
		index: 4,
		edit: (f) => ((f.researched = false), f.chooseType('PLCC')),
		pckg: { name: '8 pin PLCC', res: 0 },
		researchNames: ['Unrelated', '16 pin DIP', '20 pin PGA', '8 pin PLCC'],
		research: { ...NEW_RESEARCH_DEFAULTS('Custom', '8 pin PLCC'), x: 1 }
	},
	{
		case: 'unticking Researched puts the new entry in place of an old entry of the name',
		index: 1,
		edit: (f) => (f.researched = false),
		pckg: { name: '20 pin PGA', res: 0 },
		researchNames: ['Unrelated', '16 pin DIP', '20 pin PGA'],
		research: { ...NEW_RESEARCH_DEFAULTS('PGA', '20 pin PGA'), x: 1 }
	},
	{
		case: 'a package needing research without an entry stores its default entry',
		index: 3,
		edit: () => {},
		pckg: { name: '28 pin PLCC', res: 0 },
		researchNames: ['Unrelated', '16 pin DIP', '20 pin PGA', '28 pin PLCC'],
		research: { ...NEW_RESEARCH_DEFAULTS('PLCC', '28 pin PLCC'), x: 1 }
	},
	{
		case: 'X 110 and Y 19 are the last places accepted; empty fields stay empty',
		index: 0,
		edit: (f) => ((f.research!.x = 110), (f.research!.y = 19), (f.editing.time = null), (f.research!.cost = null)),
		pckg: { time: null, maxClock: 5000 },
		researchNames: ['Unrelated', '16 pin DIP', '20 pin PGA'],
		research: { x: 110, y: 19, cost: null }
	},
	{
		case: 'an empty max clock and an empty X are repaired',
		index: 0,
		edit: (f) => ((f.editing.maxClock = null), (f.research!.x = null)),
		pckg: { maxClock: 200 },
		researchNames: ['Unrelated', '16 pin DIP', '20 pin PGA'],
		research: { x: 1 }
	},
	{
		case: 'a researched package whose entry is the first of its name loses only that one',
		index: 1,
		edit: () => {},
		pckg: { name: '20 pin PGA', res: 1 },
		researchNames: ['Unrelated', '16 pin DIP']
	}
];

describe('confirming a package that is stored', () => {
	it.each(stores)('$case', ({ index, edit, pckg: expected, researchNames, research }) => {
		const mod = sampleMod();
		const others = mod.packages.filter((_, i) => i !== index);
		const form = open(mod, index);
		edit(form);
		expect(confirm(form, mod, index)).toBeUndefined();
		expect(mod.packages[index]).toEqual({ ...form.editing, ...expected });
		expect(mod.packages.filter((_, i) => i !== index)).toEqual(others);
		expect(mod.research?.map((item) => item.name)).toEqual(researchNames);
		if (research) expect(findResearchByName(mod.research, mod.packages[index].name)?.res).toMatchObject(research);
	});

	it('creates the research list of a mod that has none', () => {
		const mod: Mod = { ...sampleMod(), research: undefined };
		const form = open(mod, 1);
		form.researched = false;
		expect(confirm(form, mod, 1)).toBeUndefined();
		expect(mod.research).toEqual([{ ...NEW_RESEARCH_DEFAULTS('PGA', '20 pin PGA'), x: 1 }]);
	});

	it('stores plain records that later edits of the open form do not reach', () => {
		const mod = sampleMod();
		const form = open(mod, 0);
		confirm(form, mod, 0);
		form.editing.cost = 1;
		form.research!.cost = 1;
		expect([mod.packages[0].cost, mod.research![1].cost]).toEqual([1000, 5000]);
	});
});
