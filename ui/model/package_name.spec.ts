import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import {
	buildPackageName,
	choosePackageImage,
	PACKAGE_NAME_PART_MAX,
	parsePackageName,
	PIN_COUNT_MAX,
	PIN_COUNT_MIN,
	type PackageNameParts,
	type PackageType
} from './index';

const parts = (packageName: string, packageType: PackageType, numPins: number): PackageNameParts => ({
	packageName,
	packageType,
	numPins
});

describe('parsePackageName', () => {
	it.each([
		['14 pin DIP', parts('DIP', 'DIP', 14)],
		['14 PIN DIP', parts('DIP', 'DIP', 14)],
		['14 pIn PLCC', parts('PLCC', 'PLCC', 14)],
		['14 pin dip', parts('dip', 'Custom', 14)],
		['300 pin Nova', parts('Nova', 'Custom', 300)],
		['0 pin DIP', parts('DIP', 'DIP', 2)],
		['99999 pin PGA', parts('PGA', 'PGA', 9999)],
		[`${'9'.repeat(400)} pin PGA`, parts('PGA', 'PGA', 9999)],
		['007 pin PLCC', parts('PLCC', 'PLCC', 7)],
		['14 pin ABCDEFGHIJKLMNOP', parts('ABCDEFGHIJ', 'Custom', 14)],
		['14 pin DIPX', parts('DIPX', 'Custom', 14)],
		['14 pin DIPXXXXXXXXXX', parts('DIPXXXXXXX', 'Custom', 14)],
		['14 pin A B', parts('A', 'Custom', 14)],
		['x14 pin DIP', parts('DIP', 'DIP', 14)],
		['14.5 pin DIP', parts('DIP', 'DIP', 5)],
		['1 pinx 2 pin Y', parts('Y', 'Custom', 2)],
		['14 pin A;B', parts('A;B', 'Custom', 14)],
		['14 pin A|B', parts('A', 'Custom', 14)],
		['14 pin A~B', parts('A', 'Custom', 14)],
		['14 pin Aü', parts('A', 'Custom', 14)],
		['2 pin !"#$%&\'()*', parts('!"#$%&\'()*', 'Custom', 2)],
		['2 pin +,-./:;<=>', parts('+,-./:;<=>', 'Custom', 2)],
		['2 pin ?@[\\]^_', parts('?@[\\]^_', 'Custom', 2)]
	])('reads %j', (text, expected) => {
		expect(parsePackageName(text)).toStrictEqual(expected);
	});

	it.each([
		'14pin DIP',
		'14 pin  DIP',
		'14 pin ',
		'14 pin ü',
		'14 pin `',
		'14 pin {DIP}',
		'14 pin\tDIP',
		'١٤ pin DIP',
		'14 pın DIP',
		'CPU Development',
		'200kHz max clock speed',
		''
	])('finds nothing in %j', (text) => {
		expect(parsePackageName(text)).toBeUndefined();
	});

	it('reads back the parts of every name the editor builds', () => {
		const namePart = fc.string({
			unit: fc.constantFrom(...'ABCXYZabcxyz0189!"#$%&\'()*+,-./:;<=>?@[\\]^_'),
			minLength: 1,
			maxLength: PACKAGE_NAME_PART_MAX
		});
		fc.assert(
			fc.property(fc.integer({ min: PIN_COUNT_MIN, max: PIN_COUNT_MAX }), namePart, (numPins, packageName) => {
				expect(parsePackageName(buildPackageName(numPins, packageName))).toMatchObject({ numPins, packageName });
			})
		);
	});
});

describe('choosePackageImage', () => {
	it.each([
		[parts('DIP', 'DIP', 14), 'DIP14'],
		[parts('DIP', 'DIP', 20), 'DIP20'],
		[parts('DIP', 'DIP', 56), 'DIP56'],
		[parts('DIP', 'DIP', 64), 'DIP56'],
		[parts('PLCC', 'PLCC', 28), 'PLCC28'],
		[parts('PLCC', 'PLCC', 64), 'PLCC64'],
		[parts('PLCC', 'PLCC', 240), 'PLCC64'],
		[parts('PGA', 'PGA', 48), 'PGA'],
		[parts('PGA', 'PGA', 112), 'PGA'],
		[parts('PGA', 'PGA', 113), 'PGAGold'],
		[parts('PGA', 'PGA', 136), 'PGAGold'],
		[parts('PGA', 'PGA', 282), 'PGAGold'],
		[parts('PGA', 'PGA', 320), 'PGANew'],
		[parts('PGA', 'PGA', 754), 'PGANew'],
		[parts('PGA', 'PGA', 755), 'PGAModern'],
		[parts('PGA', 'PGA', 870), 'PGAModern'],
		[parts('Nova', 'Custom', 14), 'LGA'],
		[parts('dip', 'Custom', 9999), 'LGA']
	])('gives %o the picture %s', (name, key) => {
		expect(choosePackageImage(name)).toBe(key);
	});
});
