import { describe, expect, it } from 'vitest';
import { clockText, ratioText, totalText } from './derived_displays';

describe('figures beside the fields', () => {
	it.each([
		{ perf: 1.239, stab: 2, build: 3, total: '6.23' },
		{ perf: -1.231, stab: 0, build: 0, total: '-1.24' },
		{ perf: 0.1, stab: 0.2, build: null, total: '0.3' },
		{ perf: null, stab: null, build: null, total: '0' }
	])('the total of $perf, $stab and $build is $total (cut, not rounded)', ({ perf, stab, build, total }) => {
		expect(totalText({ perf, stab, build })).toBe(total);
	});

	it.each([
		{ sum: 3, unit: 2, ratio: '1.5' },
		{ sum: 1, unit: 3, ratio: '0.33' },
		{ sum: 2.5, unit: 200, ratio: '0.01' },
		{ sum: -2.5, unit: 200, ratio: '-0.01' },
		{ sum: 5, unit: 0, ratio: 'Infinity' },
		{ sum: -5, unit: null, ratio: '-Infinity' },
		{ sum: 0, unit: 0, ratio: 'NaN' }
	])('the ratio of $sum to a unit cost of $unit is $ratio', ({ sum, unit, ratio }) => {
		expect(ratioText({ perf: sum, stab: 0, build: 0, unit })).toBe(ratio);
	});

	it.each([
		{ khz: 500000, text: '0.5 GHz 500 MHz' },
		{ khz: 5000, text: '5 MHz' },
		{ khz: 100000, text: '100 MHz' },
		{ khz: 123456789, text: '123.45 GHz' },
		{ khz: 99999999, text: '99.99 GHz 99999.99 MHz' },
		{ khz: 999999999999, text: '999999.99 GHz' },
		{ khz: 1000000000000, text: 'TOO MUCH' },
		{ khz: null, text: '0 MHz' }
	])('a max clock of $khz kHz reads $text', ({ khz, text }) => {
		expect(clockText(khz)).toBe(text);
	});
});
