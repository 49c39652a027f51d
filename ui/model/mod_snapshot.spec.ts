import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import {
	copyOfMod,
	NEW_PACKAGE_DEFAULTS,
	NEW_RESEARCH_DEFAULTS,
	writeModFile,
	writtenAlike,
	type Mod,
	type NumberField,
	type PackageEntry,
	type ResearchEntry
} from './index';

// Pairs of mods that mostly agree: each field pair is written alike (equal values, NaN and NaN,
// 0 and -0) nineteen times in twenty, so that whole mods written alike are common.
type Pair<T> = [T, T];

function fieldPair<T>(alike: Pair<T>[], different: Pair<T>[]): fc.Arbitrary<Pair<T>> {
	return fc.oneof(
		{ weight: 19, arbitrary: fc.constantFrom(...alike) },
		{ weight: 1, arbitrary: fc.constantFrom(...different) }
	);
}

const textPair = fieldPair<string>([['a', 'a']], [['a', 'b']]);
const numberPair = fieldPair<NumberField>(
	[[0, 0], [0, -0], [NaN, NaN], [1.5, 1.5], [null, null]],
	[[0, 1], [null, 0], [NaN, 1]]
);

/** A record of field pairs as a pair of records. */
function recordPair<T extends object>(fields: { [K in keyof T]: fc.Arbitrary<Pair<T[K]>> }): fc.Arbitrary<Pair<T>> {
	return fc.record<{ [K in keyof T]: Pair<T[K]> }>(fields).map((pairs) => {
		const entries = Object.entries(pairs) as [string, Pair<unknown>][];
		const side = (at: 0 | 1) => Object.fromEntries(entries.map(([key, pair]) => [key, pair[at]])) as T;
		return [side(0), side(1)];
	});
}

/** Lists of record pairs; now and then the second list lacks the last record. */
function listPair<T>(record: fc.Arbitrary<Pair<T>>): fc.Arbitrary<Pair<T[]>> {
	return fc
		.tuple(fc.array(record, { maxLength: 2 }), fc.integer({ min: 0, max: 9 }))
		.map(([pairs, shorten]) => [
			pairs.map(([first]) => first),
			pairs.slice(0, shorten === 0 ? -1 : undefined).map(([, second]) => second)
		]);
}

const packagePair = recordPair<PackageEntry>({
	name: textPair,
	cost: numberPair,
	time: numberPair,
	unit: numberPair,
	perf: numberPair,
	stab: numberPair,
	build: numberPair,
	res: numberPair,
	maxClock: numberPair,
	maxCore: textPair,
	img: textPair
});
const researchPair = recordPair<ResearchEntry>({
	name: textPair,
	tab: textPair,
	category: textPair,
	cost: numberPair,
	resPoints: numberPair,
	xp: numberPair,
	year: numberPair,
	res: numberPair,
	x: numberPair,
	reqRes: numberPair,
	y: numberPair
});
const modPair: fc.Arbitrary<Pair<Mod>> = fc
	.tuple(
		recordPair<Mod['meta']>({ author: textPair, name: textPair, version: textPair, gameVersion: textPair, toolVersion: textPair }),
		listPair(packagePair),
		listPair(researchPair),
		fc.boolean()
	)
	.map(([meta, packages, research, researchAbsent]) => [
		{ meta: meta[0], packages: packages[0], research: researchAbsent && research[0].length === 0 ? undefined : research[0] },
		{ meta: meta[1], packages: packages[1], research: research[1] }
	]);

describe('writtenAlike', () => {
	it('tells exactly whether the two texts are the same', () => {
		const outcomes = new Set<boolean>();
		fc.assert(
			fc.property(modPair, ([first, second]) => {
				const sameText = writeModFile(first) === writeModFile(second);
				expect(writtenAlike(first, second)).toBe(sameText);
				outcomes.add(sameText);
			}),
			{ numRuns: 1000 }
		);
		expect([...outcomes].sort()).toEqual([false, true]);
	});
});

describe('copyOfMod', () => {
	it('is written alike and stays as it was when the mod is changed in place', () => {
		const held: Mod = {
			meta: { author: 'A', name: 'N', version: '1', gameVersion: '0.2.12', toolVersion: '1.0.0' },
			packages: [{ ...NEW_PACKAGE_DEFAULTS }],
			research: [NEW_RESEARCH_DEFAULTS('DIP', 'DIP')]
		};
		const copy = copyOfMod(held);
		expect(writtenAlike(copy, held)).toBe(true);
		held.meta.name = 'M';
		held.packages[0].cost = 1;
		held.research![0].x = 2;
		expect(copy.meta.name).toBe('N');
		expect(copy.packages[0].cost).toBe(NEW_PACKAGE_DEFAULTS.cost);
		expect(copy.research![0].x).toBe(0);
	});
});
