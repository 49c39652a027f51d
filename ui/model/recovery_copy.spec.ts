import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { readRecoveryCopy, RECOVERY_FORMAT, writeRecoveryCopy, type RecoveryCopy } from './recovery_copy';
import { modArbitrary } from './testing/mod_arbitrary';

// Every number a field can hold: empty, not-a-number, the infinities and -0 among them.
const anyField = fc.oneof(fc.double(), fc.constant(null));
const anyText = fc.oneof(fc.string(), fc.string({ unit: 'binary' }));

describe('recovery copies', () => {
	it('read back exactly the mod as held, with its time and file', () => {
		fc.assert(
			fc.property(
				modArbitrary(anyField),
				fc.integer({ min: 0, max: 2 ** 45 }),
				fc.option(anyText, { nil: null }),
				(mod, time, file) => {
					const copy: RecoveryCopy = { mod, time, file };
					expect(readRecoveryCopy(writeRecoveryCopy(copy))).toStrictEqual(copy);
				}
			)
		);
	});

	it('keep an empty header, no packages, and an empty research list apart from an absent one', () => {
		const meta = { author: '', name: '', version: '', gameVersion: '', toolVersion: '' };
		for (const mod of [{ meta, packages: [] }, { meta, packages: [], research: [] }]) {
			expect(readRecoveryCopy(writeRecoveryCopy({ mod, time: 0, file: null }))?.mod).toStrictEqual(mod);
		}
	});

	it('name the mod for the host, which offers only copies marked as this program’s', () => {
		const mod = { meta: { author: 'a', name: 'Tiny “Chips”', version: '1', gameVersion: '0.2.12', toolVersion: '1.0.0' }, packages: [] };
		const text = JSON.parse(writeRecoveryCopy({ mod, time: 5, file: '/mods/tiny.fkmod' }));
		expect(text).toMatchObject({ format: RECOVERY_FORMAT, name: 'Tiny “Chips”', time: 5, file: '/mods/tiny.fkmod' });
	});

	it.each([
		['not JSON', '{"format"'],
		['another format', JSON.stringify({ format: 'other', time: 0, file: null, mod: { meta: {}, packages: [] } })],
		['no time', JSON.stringify({ format: RECOVERY_FORMAT, file: null, mod: { meta: {}, packages: [] } })],
		['a file that is no text', JSON.stringify({ format: RECOVERY_FORMAT, time: 0, file: 3, mod: { meta: {}, packages: [] } })],
		['packages that are no list', JSON.stringify({ format: RECOVERY_FORMAT, time: 0, file: null, mod: { meta: {}, packages: {} } })],
		['a field holding a list', JSON.stringify({ format: RECOVERY_FORMAT, time: 0, file: null, mod: { meta: { name: [] }, packages: [] } })],
		[
			'a number that is none',
			JSON.stringify({ format: RECOVERY_FORMAT, time: 0, file: null, mod: { meta: {}, packages: [{ cost: { $number: '12' } }] } })
		],
		['research that is no list', JSON.stringify({ format: RECOVERY_FORMAT, time: 0, file: null, mod: { meta: {}, packages: [], research: 1 } })]
	])('are refused when they hold %s', (_, text) => {
		expect(readRecoveryCopy(text)).toBeUndefined();
	});
});
