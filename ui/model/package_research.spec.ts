import { describe, expect, it } from 'vitest';
import {
	findResearchByName,
	firstResearchByName,
	needsResearch,
	removePackage,
	replacePackage,
	researchToEdit,
	restorePackage,
	type NumberField,
	type PackageEntry,
	type ResearchEntry
} from './index';
import { modOf as mod, packageOf, researchOf } from './testing/records';

const entry = (name: string, cost = 0) => researchOf(name, { cost });
const pckg = (name: string, res: NumberField = 1) => packageOf(name, { res });
const names = (records: { name: string }[] | undefined) => records?.map((record) => record.name);

describe('findResearchByName', () => {
	const research = [entry('14 pin A', 1), entry('20 pin B', 2), entry('14 pin A', 3)];

	it.each([
		['an absent list', undefined, '14 pin A'],
		['an empty list', [], '14 pin A'],
		['a list without the name', research, '30 pin C'],
		['a name differing in letter case', research, '14 PIN a']
	])('finds nothing in %s', (_, list, name) => {
		expect(findResearchByName(list, name)).toBeUndefined();
	});

	it('gives the first entry of the name, with its position, as the stored entry itself', () => {
		const found = findResearchByName(research, '14 pin A');
		expect(found?.id).toBe(0);
		expect(found?.res).toBe(research[0]);
		expect(findResearchByName(research, '20 pin B')?.id).toBe(1);
	});
});

describe('firstResearchByName', () => {
	it('maps each name to its first entry, exactly as spelled', () => {
		const research = [entry('14 pin A', 1), entry('14 pin a', 2), entry('14 pin A', 3)];
		const firstByName = firstResearchByName(research);
		expect([...firstByName.keys()]).toEqual(['14 pin A', '14 pin a']);
		expect(firstByName.get('14 pin A')).toBe(research[0]);
	});

	it('is empty for an absent list', () => {
		expect(firstResearchByName(undefined).size).toBe(0);
	});
});

describe('researchToEdit', () => {
	const research = [entry('2 pin A'), entry('2 pin A', 9)];

	it.each<[string, NumberField, boolean]>([
		['res 0', 0, true],
		['an empty res', null, true],
		['res 0.5', 0.5, true],
		['res 1', 1, false],
		['a res that is not a number', Number.NaN, false]
	])('hands the first entry of the name to a package of %s: %s', (_, res, handed) => {
		expect(researchToEdit(mod([], research), pckg('2 pin A', res))).toBe(handed ? research[0] : undefined);
	});

	it('hands nothing to a package without an entry of its name', () => {
		expect(researchToEdit(mod([], research), pckg('2 pin B', 0))).toBeUndefined();
	});
});

describe('replacePackage', () => {
	// "2 pin Old" has its entry in the middle of the list, and a later one of the same name.
	const sample = () => mod([pckg('2 pin Old', 0), pckg('2 pin Other')], [entry('x'), entry('2 pin Old', 1), entry('2 pin Old', 2)]);

	it.each<[string, number, PackageEntry, ResearchEntry | undefined, string[], number | undefined]>([
		['a rename carries the entry along at its place', 0, pckg('4 pin New', 0), entry('anything', 7), ['x', '4 pin New', '2 pin Old'], 1],
		['a package stored as researched loses the first entry of its former name only', 0, pckg('2 pin Old', 1), undefined, ['x', '2 pin Old'], undefined],
		['a package that must be researched without a former entry gets it at the end', 1, pckg('2 pin Other', 0), entry('2 pin Other', 7), ['x', '2 pin Old', '2 pin Old', '2 pin Other'], 3]
	])('%s', (_, index, stored, research, researchNames, at) => {
		const target = sample();
		replacePackage(target, index, stored, research);
		expect(target.packages[index]).toBe(stored);
		expect(names(target.research)).toEqual(researchNames);
		if (at !== undefined) expect(target.research?.[at]).toBe(research);
	});

	it('creates the research list of a mod that has none', () => {
		const target = mod([pckg('2 pin A')]);
		const research = entry('A');
		replacePackage(target, 0, pckg('2 pin A', 0), research);
		expect(target.research).toEqual([{ ...research, name: '2 pin A' }]);
	});

	it('refuses a package that must be researched without an entry, changing nothing', () => {
		const target = sample();
		expect(() => replacePackage(target, 1, pckg('2 pin Other', 0), undefined)).toThrow();
		expect(target).toEqual(sample());
	});
});

describe('removePackage and restorePackage', () => {
	const sample = () =>
		mod(
			[pckg('20 pin DIP'), pckg('300 pin Nova', 0), pckg('24 pin Zed'), pckg('32 pin alpha', 0)],
			[entry('300 pin Nova'), entry('other'), entry('32 pin alpha')]
		);

	it('takes out a package with its research entry and puts them back, the entry at the end', () => {
		const target = sample();
		const removed = removePackage(target, { ...target.packages[1] });
		expect(names(target.packages)).toEqual(['20 pin DIP', '24 pin Zed', '32 pin alpha']);
		expect(names(target.research)).toEqual(['other', '32 pin alpha']);
		restorePackage(target, removed!);
		expect(names(target.packages)).toEqual(['20 pin DIP', '300 pin Nova', '24 pin Zed', '32 pin alpha']);
		expect(names(target.research)).toEqual(['other', '32 pin alpha', '300 pin Nova']);
	});

	it('takes out a research entry named like a package that needs no research, and brings it back', () => {
		const target = sample();
		target.research?.push(entry('20 pin DIP'));
		const removed = removePackage(target, { ...target.packages[0] });
		expect(names(target.research)).toEqual(['300 pin Nova', 'other', '32 pin alpha']);
		restorePackage(target, removed!);
		expect(names(target.research)).toEqual(['300 pin Nova', 'other', '32 pin alpha', '20 pin DIP']);
	});

	it('keeps research entries of packages whose res is 2 or more', () => {
		const target = sample();
		target.packages[0].res = 2;
		target.research?.push(entry('20 pin DIP'));
		removePackage(target, { ...target.packages[0] });
		expect(target.research).toHaveLength(4);
	});

	it('takes the first package of the row\'s name, as the mod\'s own record', () => {
		const target = mod([pckg('Twin'), pckg('Other'), pckg('Twin')]);
		const first = target.packages[0];
		const removed = removePackage(target, { ...target.packages[2] });
		expect(removed).toEqual({ pckg: first, id: 0, res: undefined });
		expect(removed?.pckg).toBe(first);
	});

	it('changes nothing when no package has the name', () => {
		const target = sample();
		expect(removePackage(target, pckg('300 pin Nova2', 0))).toBeUndefined();
		expect(target).toEqual(sample());
	});
	it('says where the package and its entry went back, at the end when the list is now shorter', () => {
		const target = sample();
		const removed = removePackage(target, { ...target.packages[3] });
		target.packages.splice(0, 2);
		expect(restorePackage(target, removed!)).toEqual({ index: 1, research: { id: 2, res: removed!.res } });
		expect(names(target.packages)).toEqual(['24 pin Zed', '32 pin alpha']);
	});
});

// Undo into a name taken meanwhile: two packages share it, and the name finds the other one's entry.
describe('replacePackage with the package\'s own entry', () => {
	const shared = () => mod([pckg('300 pin Nova', 0), pckg('300 pin Nova', 0)], [entry('300 pin Nova', 2), entry('300 pin Nova', 1)]);

	it('renames and keeps the own entry in its place, leaving the other package\'s entry alone', () => {
		const target = shared();
		const own = { id: 1, res: target.research![1] };
		replacePackage(target, 1, pckg('300 pin Vega', 0), { ...own.res }, own);
		expect(target.research).toEqual([entry('300 pin Nova', 2), entry('300 pin Vega', 1)]);
	});

	it('appends the entry of a package that had none, and removes nothing for a researched one', () => {
		const appended = shared();
		replacePackage(appended, 1, pckg('300 pin Vega', 0), entry('x', 7), null);
		expect(appended.research).toEqual([entry('300 pin Nova', 2), entry('300 pin Nova', 1), entry('300 pin Vega', 7)]);
		const researched = shared();
		replacePackage(researched, 1, pckg('300 pin Vega', 1), undefined, null);
		expect(researched.research).toEqual(shared().research);
	});
});

describe('needsResearch', () => {
	it.each([
		[0, true],
		[0.5, true],
		[null, true],
		[1, false],
		[2, false],
		[NaN, false]
	])('res %s needs research: %s', (res, expected) => {
		expect(needsResearch({ res })).toBe(expected);
	});
});
