import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { formatThousands, numberToText, textToNumber } from './index';

describe('numberToText', () => {
	it.each([
		[NaN, 'NaN'],
		[0, '0'],
		[-0, '0'],
		[Infinity, 'Infinity'],
		[-Infinity, '-Infinity'],
		[-1234.5, '-1234.5'],
		[5000, '5000'],
		[1e20, '100000000000000000000'],
		[123456789012345680000, '123456789012345680000'],
		[1e21, '1e+21'],
		[2.2, '2.2'],
		[0.1, '0.1'],
		[0.1 + 0.2, '0.30000000000000004'],
		[102 * 1.2000000000000002 + 24, '146.40000000000003'],
		[1e-6, '0.000001'],
		[1e-7, '1e-7'],
		[1.5e-7, '1.5e-7'],
		[1.23e-7, '1.23e-7'],
		[Number.MAX_VALUE, '1.7976931348623157e+308'],
		[Number.MIN_VALUE, '5e-324']
	])('%d is written %s', (value, text) => {
		expect(numberToText(value)).toBe(text);
	});
});

describe('textToNumber', () => {
	it.each([
		['', 0],
		['   ', 0],
		[' 12 ', 12],
		['\uFEFF\u00A0\u2003\t\v\f7\r\n\u2028\u2029', 7],
		['1e3', 1000],
		['1E-2', 0.01],
		['+5', 5],
		['0x1F', 31],
		['0o17', 15],
		['0B101', 5],
		['010', 10],
		['1.', 1],
		['.5', 0.5],
		['-0', -0],
		['Infinity', Infinity],
		['-Infinity', -Infinity],
		['-0x1F', NaN],
		['null', NaN],
		['NaN', NaN],
		['1,000', NaN],
		['12abc', NaN],
		['1_000', NaN],
		['infinity', NaN],
		['1e', NaN],
		['.', NaN],
		['+', NaN]
	])('%j reads as %d', (text, value) => {
		expect(textToNumber(text)).toBe(value);
	});

	it('reads back every double it was written from, negative zero as 0', () => {
		fc.assert(
			fc.property(fc.double(), (value) => {
				expect(textToNumber(numberToText(value))).toBe(value === 0 ? 0 : value);
			})
		);
	});
});

describe('formatThousands', () => {
	it.each([
		[1234567, ' ', '1 234 567'],
		[-1234, ' ', '-1 234'],
		[999, ' ', '999'],
		[100, ' ', '100'],
		[1000000.5, ' ', '1 000 000.5'],
		[1234.5678, ' ', '1 234.5 678'],
		[12345.6789, ' ', '12 345.6 789'],
		[0.0001234, ' ', '0.0 001 234'],
		[1e21, ' ', '1e+21'],
		[1.5e-7, ' ', '1.5e-7'],
		[NaN, ' ', 'NaN'],
		[1234567, ',', '1,234,567'],
		[1234567, '$&', '1$&234$&567']
	])('%d with %j gives %j', (value, separator, text) => {
		expect(formatThousands(value, separator)).toBe(text);
	});

	it('separates by one space unless told otherwise', () => {
		expect(formatThousands(1234)).toBe('1 234');
	});

	it('keeps the text of the number and splits each run of digits into threes from its end', () => {
		fc.assert(
			fc.property(fc.double(), (value) => {
				const grouped = formatThousands(value, '_');
				expect(grouped.replaceAll('_', '')).toBe(numberToText(value));
				for (const run of grouped.match(/[\d_]+/g) ?? []) expect(run).toMatch(/^\d{1,3}(_\d{3})*$/);
			})
		);
	});
});
