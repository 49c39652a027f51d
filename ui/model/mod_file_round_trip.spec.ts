import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { readModFile, writeModFile, writesReadably, type Mod, type PackageEntry } from './index';
import { EXAMPLE_MOD, EXAMPLE_TEXT } from './testing/example_mod';
import { modArbitrary } from './testing/mod_arbitrary';

const readText = (text: string) => readModFile(text.split('\n'));

describe('the example file', () => {
	it('reads into its mod', () => {
		expect(readText(EXAMPLE_TEXT)).toStrictEqual(EXAMPLE_MOD);
	});

	it('is what its mod is written as', () => {
		expect(writeModFile(EXAMPLE_MOD)).toBe(EXAMPLE_TEXT);
	});
});

describe('a written mod read back', () => {
	it.each<[string, Partial<PackageEntry>, Partial<PackageEntry>]>([
		['an empty number as not-a-number', { time: null }, { time: NaN }],
		['negative zero as 0', { cost: -0 }, { cost: 0 }]
	])('gives %s', (_, written, read) => {
		const mod: Mod = { ...EXAMPLE_MOD, packages: [{ ...EXAMPLE_MOD.packages[0], ...written }] };
		expect(readText(writeModFile(mod))?.packages[0]).toStrictEqual({ ...EXAMPLE_MOD.packages[0], ...read });
	});

	it('has no research list when it was written with an empty one', () => {
		expect(readText(writeModFile({ ...EXAMPLE_MOD, research: [] }))).not.toHaveProperty('research');
	});

	it('is the same mod when it holds nothing yet (a new mod saved before its first package)', () => {
		const empty: Mod = { meta: EXAMPLE_MOD.meta, packages: [] };
		expect(writesReadably(empty)).toBe(true);
		expect(readText(writeModFile({ ...empty, research: [] }))).toStrictEqual(empty);
	});

	it('is refused when it has research entries but no packages, as writesReadably tells beforehand', () => {
		const researchOnly: Mod = { ...EXAMPLE_MOD, packages: [] };
		expect(writesReadably(researchOnly)).toBe(false);
		expect(readText(writeModFile(researchOnly))).toBeUndefined();
		expect(writesReadably(EXAMPLE_MOD)).toBe(true);
	});
});

// Lines as a caller gets them from a file's text (split at line feeds only),
// built mostly from the pieces the reader gives meaning to.
const token = fc.constantFrom(
	'|', ';', '}', '{', '[', ']', ': ', ' ', '--', '\r', '\u2028', '\u2029', '\uFEFF',
	'0', '-0', '1e21', 'NaN', 'null', 'Infinity', 'Author', 'Packages{', 'Research{'
);
const row = fc.array(fc.oneof(token, fc.string()), { maxLength: 20 }).map((pieces) => pieces.join(''));
const line = fc.oneof(
	fc.constantFrom('--', 'Packages{', 'Research{', '}', ''),
	row,
	row.map((text) => `${text};}`),
	fc.string({ unit: 'binary' })
);
const headerItem = fc
	.tuple(
		fc.oneof({ arbitrary: fc.constantFrom('Author', 'x_1| y'), weight: 5 }, { arbitrary: fc.string(), weight: 1 }),
		fc.string({ minLength: 1 })
	)
	.map(([label, value]) => `[${label}: ${value}]`);
const headerLine = fc
	.array(fc.oneof({ arbitrary: headerItem, weight: 5 }, { arbitrary: token, weight: 1 }), { minLength: 4, maxLength: 8 })
	.map((pieces) => pieces.join(''));
const mostly = (value: string) => fc.oneof({ arbitrary: fc.constant(value), weight: 5 }, { arbitrary: line, weight: 1 });
const rows = fc.array(line, { maxLength: 6 });
const fileLines = fc
	.tuple(headerLine, mostly('--'), mostly('Packages{'), rows, fc.option(rows, { nil: undefined }))
	.map(([header, second, third, packageRows, researchRows]) => {
		const research = researchRows ? ['}', 'Research{', ...researchRows] : [];
		return [header, second, third, ...packageRows, ...research].join('\n').split('\n');
	});

describe('round trips', () => {
	it('read what was written gives the same mod, an empty research list coming back absent', () => {
		const withoutNegativeZero = fc.double().map((value) => (value === 0 ? 0 : value));
		fc.assert(
			fc.property(modArbitrary(withoutNegativeZero), (mod) => {
				const expected: Mod = mod.research?.length ? mod : { meta: mod.meta, packages: mod.packages };
				expect(readText(writeModFile(mod))).toStrictEqual(expected);
			})
		);
	});

	it('write what was read from a written file gives the same text byte for byte', () => {
		fc.assert(
			fc.property(modArbitrary(fc.double()), (mod) => {
				const text = writeModFile(mod);
				const read = readText(text);
				expect(read && writeModFile(read)).toBe(text);
			})
		);
	});

	it('readModFile never throws, whatever the lines', () => {
		fc.assert(
			fc.property(fc.oneof(fileLines, fc.array(line), fc.array(fc.string({ unit: 'binary' }))), (lines) => {
				readModFile(lines);
			}),
			{ numRuns: 1000 }
		);
	});

	it('whatever the reader makes of a file with packages, it writes so that it reads back the same', () => {
		fc.assert(
			fc.property(fileLines, (lines) => {
				const mod = readModFile(lines);
				fc.pre(mod !== undefined && mod.packages.length > 0);
				const text = writeModFile(mod!);
				expect(writeModFile(readText(text)!)).toBe(text);
			})
		);
	});
});
