// Table rows of any field values, the unusual numbers included, for the table's property tests.
import fc from 'fast-check';
import { NEW_PACKAGE_DEFAULTS, type PackageEntry } from '../../model';

const number = fc.oneof(
	fc.double(),
	fc.integer({ min: -2e6, max: 2e6 }),
	fc.constantFrom(null, NaN, Infinity, -Infinity, 1e21, -1e21, 0.5, -0.5, 1.5, 999.5, -999.5)
);

export const rowArbitrary: fc.Arbitrary<PackageEntry> = fc
	.record({ name: fc.string(), cost: number, time: number, unit: number, perf: number, stab: number, build: number, res: number })
	.map((fields) => ({ ...NEW_PACKAGE_DEFAULTS, ...fields }));
