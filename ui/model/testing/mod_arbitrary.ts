// Arbitrary mods for property tests.
import fc from 'fast-check';
import type { Mod, NumberField, PackageEntry, ResearchEntry } from '../types';

// Mods that survive a round trip: row texts without separators or line
// breaks, header values non-empty and without brackets or line feeds, no
// empty numbers, at least one package.
const anyText = fc.oneof(fc.string(), fc.string({ unit: 'binary' }));
const rowText = anyText.map((text) => text.replace(/[|;\n\r\u2028\u2029]/g, ''));
const headerText = anyText.map((text) => text.replace(/[[\]\n]/g, '')).filter((text) => text.length > 0);

export function modArbitrary(number: fc.Arbitrary<NumberField>): fc.Arbitrary<Mod> {
	const plain = { noNullPrototype: true };
	const packageEntry: fc.Arbitrary<PackageEntry> = fc.record(
		{
			name: rowText,
			cost: number,
			time: number,
			unit: number,
			perf: number,
			stab: number,
			build: number,
			res: number,
			maxClock: number,
			maxCore: rowText,
			img: rowText
		},
		plain
	);
	const researchEntry: fc.Arbitrary<ResearchEntry> = fc.record(
		{
			name: rowText,
			tab: rowText,
			category: rowText,
			cost: number,
			resPoints: number,
			xp: number,
			year: number,
			res: number,
			x: number,
			reqRes: number,
			y: number
		},
		plain
	);
	const meta = fc.record(
		{ author: headerText, name: headerText, version: headerText, gameVersion: headerText, toolVersion: headerText },
		plain
	);
	return fc.record(
		{
			meta,
			packages: fc.array(packageEntry, { minLength: 1, maxLength: 4 }),
			research: fc.array(researchEntry, { maxLength: 4 })
		},
		{ ...plain, requiredKeys: ['meta', 'packages'] }
	);
}
