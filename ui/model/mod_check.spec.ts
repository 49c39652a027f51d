import { describe, expect, it } from 'vitest';
import { BaseResearchCatalogue } from './base_catalogue';
import { checkMod } from './mod_check';
import type { ProblemCode, ProblemFix, ProblemRecord, ProblemSeverity } from './mod_problems';
import { EXAMPLE_MOD } from './testing/example_mod';
import type { Mod } from './types';

// The example mod: package 0 "20 pin DIP" needs no research; package 1 "300 pin Nova" is
// researched by entry 0, a box of the fourth row at x 36.5, clear of the base game's boxes.
const example = (): Mod => structuredClone(EXAMPLE_MOD);
const changed = (change: (mod: Mod) => void): Mod => {
	const mod = example();
	change(mod);
	return mod;
};

// The cases tell a record by its place; the name it bore is checked once, below.
type Place = { kind: 'package' | 'research'; index: number } | Extract<ProblemRecord, { kind: 'header' }>;
const pckg = (index: number): Place => ({ kind: 'package', index });
const entry = (index: number): Place => ({ kind: 'research', index });
const header = (field: keyof Mod['meta']): Place => ({ kind: 'header', field });
const placeOf = (record: ProblemRecord): Place => (record.kind === 'header' ? record : { kind: record.kind, index: record.index });

const found = (mod: Mod) => checkMod(mod).map(({ code, severity, fix, record }) => ({ code, severity, fix, record: placeOf(record) }));

describe('the mod check', () => {
	it('finds nothing in the example mod', () => {
		expect(checkMod(example())).toStrictEqual([]);
	});

	type Case = [string, ProblemCode, ProblemSeverity, ProblemFix, (mod: Mod) => void, Place[]];
	it.each<Case>([
		['two packages of one name, both, and their one box not twice', 'duplicateName', 'error', 'openPackage', (mod) => mod.packages.push({ ...mod.packages[1] }), [pckg(1), pckg(2)]],
		['a package named like a base-game CPU research', 'baseGameName', 'error', 'openPackage', (mod) => (mod.packages[0].name = '14 pin DIP'), [pckg(0)]],
		['a package to research without an entry', 'missingResearch', 'error', 'openPackage', (mod) => (mod.packages[0].res = 0), [pckg(0)]],
		['a package to research in a mod without research', 'missingResearch', 'error', 'openPackage', (mod) => delete mod.research, [pckg(1)]],
		['a name without a package name', 'invalidName', 'error', 'openPackage', (mod) => (mod.packages[0].name = 'Foo'), [pckg(0)]],
		['a name holding "|"', 'invalidName', 'error', 'openPackage', (mod) => (mod.packages[0].name = '20 pin A|B'), [pckg(0)]],
		['a name holding ";"', 'invalidName', 'error', 'openPackage', (mod) => (mod.packages[0].name = '20 pin A;B'), [pckg(0)]],
		['a name of 22 characters', 'invalidName', 'error', 'openPackage', (mod) => (mod.packages[0].name = '20 pin ABCDEFGHIJKLMNO'), [pckg(0)]],
		['a package field not a number', 'notANumber', 'error', 'openPackage', (mod) => (mod.packages[0].cost = Number.NaN), [pckg(0)]],
		['a res not a number', 'notANumber', 'error', 'openPackage', (mod) => (mod.packages[1].res = Number.NaN), [pckg(1)]],
		['a research field not a number', 'notANumber', 'error', 'openPackage', (mod) => (mod.research![0].x = Number.NaN), [pckg(1)]],
		['research X above 110', 'xTooLarge', 'error', 'openPackage', (mod) => (mod.research![0].x = 110.5), [pckg(1)]],
		['research Y above 19', 'yTooLarge', 'error', 'openPackage', (mod) => (mod.research![0].y = 19.5), [pckg(1)]],
		['an entry of no package', 'orphanResearch', 'warning', 'removeResearch', (mod) => mod.research!.push({ ...mod.research![0], name: '2 pin Gone' }), [entry(1)]],
		['a box on a base-game box', 'boxCovers', 'warning', 'showBox', (mod) => (mod.research![0].x = 39.5), [pckg(1)]],
		[
			'boxes of two packages on one another, both',
			'boxCovers',
			'warning',
			'showBox',
			(mod) => {
				mod.packages.push({ ...mod.packages[1], name: '2 pin Twin' });
				mod.research!.push({ ...mod.research![0], name: '2 pin Twin', x: 37 });
			},
			[pckg(1), pckg(2)]
		],
		['research X below 1', 'xTooSmall', 'warning', 'openPackage', (mod) => (mod.research![0].x = 0.5), [pckg(1)]],
		['a max clock below 200', 'maxClockTooLow', 'warning', 'openPackage', (mod) => (mod.packages[0].maxClock = 199), [pckg(0)]],
		['a supported core above "5"', 'unknownCore', 'warning', 'openPackage', (mod) => (mod.packages[0].maxCore = '6'), [pckg(0)]],
		['a supported core of no digit', 'unknownCore', 'warning', 'openPackage', (mod) => (mod.packages[0].maxCore = ' 1'), [pckg(0)]],
		['a negative design time', 'negativeTime', 'warning', 'openPackage', (mod) => (mod.packages[0].time = -1), [pckg(0)]],
		['a res of 2', 'unusualRes', 'warning', 'openPackage', (mod) => (mod.packages[0].res = 2), [pckg(0)]],
		['a res of 0.5, outside the tree', 'unusualRes', 'warning', 'openPackage', (mod) => (mod.packages[1].res = 0.5), [pckg(1)]],
		['an image key without a picture', 'unknownImage', 'warning', 'openPackage', (mod) => (mod.packages[0].img = 'DIP20'), [pckg(0)]],
		['an empty package field', 'emptyNumber', 'warning', 'openPackage', (mod) => (mod.packages[0].perf = null), [pckg(0)]],
		['an empty research field', 'emptyNumber', 'warning', 'openPackage', (mod) => (mod.research![0].year = null), [pckg(1)]],
		['an empty research X, not also below 1', 'emptyNumber', 'warning', 'openPackage', (mod) => (mod.research![0].x = null), [pckg(1)]],
		['a mod name of 31 characters', 'headerTooLong', 'warning', 'openSettings', (mod) => (mod.meta.name = 'N'.repeat(31)), [header('name')]],
		['authors of 25 characters', 'headerTooLong', 'warning', 'openSettings', (mod) => (mod.meta.author = 'A'.repeat(25)), [header('author')]],
		['a mod version of 11 characters', 'headerTooLong', 'warning', 'openSettings', (mod) => (mod.meta.version = 'V'.repeat(11)), [header('version')]],
		['a header value holding "["', 'headerBrackets', 'warning', 'openSettings', (mod) => (mod.meta.name = '[Tiny'), [header('name')]],
		['a tool version holding "]"', 'headerBrackets', 'warning', 'openSettings', (mod) => (mod.meta.toolVersion = '1.0]'), [header('toolVersion')]],
		['another game version', 'otherGameVersion', 'warning', 'openSettings', (mod) => (mod.meta.gameVersion = '0.2.11'), [header('gameVersion')]]
	])('tells %s', (_, code, severity, fix, change, records) => {
		expect(found(changed(change))).toStrictEqual(records.map((record) => ({ code, severity, fix, record })));
	});

	it.each<[string, (mod: Mod) => void]>([
		['a name of 21 characters', (mod) => (mod.packages[0].name = '20 pin ABCDEFGHIJKLMN')],
		['a name differing from a base-game one in letter case', (mod) => (mod.packages[0].name = '14 pin dip')],
		['research X of 110 and Y of 19', (mod) => Object.assign(mod.research![0], { x: 110, y: 19 })],
		['research X of 1', (mod) => (mod.research![0].x = 1)],
		['a box a column beside a base-game box', (mod) => (mod.research![0].x = 38)],
		['a max clock of 200 and supported core "5"', (mod) => Object.assign(mod.packages[0], { maxClock: 200, maxCore: '5' })],
		['an entry named like a package that needs none', (mod) => (mod.packages[1].res = 1)],
		['a header at the forms\' longest', (mod) => Object.assign(mod.meta, { name: 'N'.repeat(30), author: 'A'.repeat(24), version: 'V'.repeat(10) })]
	])('finds nothing in %s', (_, change) => {
		expect(checkMod(changed(change))).toStrictEqual([]);
	});

	it('lists errors before warnings, each by header, then package order, then research order', () => {
		const mod = changed((mod) => {
			mod.meta.gameVersion = '0.2.11';
			mod.packages[0].img = 'X';
			mod.packages[1].cost = Number.NaN;
			mod.packages[1].time = -5;
			mod.packages[0].name = '14 pin DIP';
			mod.research!.unshift({ ...mod.research![0], name: '2 pin Gone' });
		});
		expect(checkMod(mod).map(({ code, record }) => [code, placeOf(record)])).toStrictEqual([
			['baseGameName', pckg(0)],
			['notANumber', pckg(1)],
			['otherGameVersion', header('gameVersion')],
			['unknownImage', pckg(0)],
			['negativeTime', pckg(1)],
			['orphanResearch', entry(0)]
		]);
	});

	it.each([
		['a base-game box', (mod: Mod) => (mod.research![0].x = 39.5), 'Its box in the research tree covers the box of "Experimental dual-core".'],
		['a field', (mod: Mod) => (mod.research![0].resPoints = Number.NaN), 'Research points is not a number.'],
		['an orphan entry', (mod: Mod) => (mod.research![0].name = '2 pin Gone'), 'The research entry "2 pin Gone" belongs to no package.'],
		['the game version', (mod: Mod) => (mod.meta.gameVersion = '0.3'), 'The mod is made for game version 0.3; this tool supports 0.2.12.']
	])('names %s in its text', (_, change, text) => {
		expect(checkMod(changed(change)).map((problem) => problem.text)).toContain(text);
	});

	it('names each record as it stood when the check ran, so that a later change does not mistake it', () => {
		const mod = changed((mod) => {
			mod.packages[1].cost = Number.NaN;
			mod.research!.push({ ...mod.research![0], name: '2 pin Gone' });
		});
		expect(checkMod(mod).map(({ record }) => record)).toStrictEqual([
			{ kind: 'package', index: 1, name: '300 pin Nova' },
			{ kind: 'research', index: 1, name: '2 pin Gone' }
		]);
	});

	it('compares names and boxes with the CPU tab of the base game it is given', () => {
		const mod = changed((mod) => {
			mod.packages[0].name = '14 pin DIP';
			mod.research![0].x = 39.5;
		});
		const techRow = { ...BaseResearchCatalogue[0], tab: 'Tech', name: '14 pin DIP', x: 39.5, y: 4 };
		expect(checkMod(mod, [techRow])).toStrictEqual([]);
	});
});
