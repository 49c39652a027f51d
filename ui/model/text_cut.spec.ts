import { describe, expect, it } from 'vitest';
import { cutToLength } from './text_cut';

const EMOJI = '\u{1F680}'; // two code units
const letters = (count: number) => 'a'.repeat(count);

describe('cutToLength', () => {
	it.each<[string, string, number, string]>([
		['keeps a text within the limit', 'abc', 3, 'abc'],
		['cuts plain letters to the limit', 'abcdef', 4, 'abcd'],
		['cuts one unit shorter rather than split a pair', letters(29) + EMOJI, 30, letters(29)],
		['keeps a pair that ends exactly at the limit', letters(28) + EMOJI + 'b', 30, letters(28) + EMOJI],
		['keeps a pair that fits whole', EMOJI + 'abc', 2, EMOJI],
		['gives nothing when the only character does not fit', EMOJI, 1, ''],
		['cuts to nothing at a limit of 0', 'abc', 0, ''],
		// A lone high surrogate is no pair: it is cut like any unit.
		['cuts after a lone high surrogate', 'a\uD83Db', 2, 'a\uD83D'],
		['cuts a lone low surrogate like any unit', 'a\uDE80b', 2, 'a\uDE80']
	])('%s', (_, text, max, cut) => {
		expect(cutToLength(text, max)).toBe(cut);
	});

	it('gives at every limit the longest whole-character start of the text', () => {
		const text = (letters(1) + EMOJI).repeat(10);
		for (let max = 0; max <= text.length; max++) {
			const cut = cutToLength(text, max);
			expect(text.startsWith(cut)).toBe(true);
			expect(max - cut.length).toBe(/[\uD800-\uDBFF]/.test(text[max - 1] ?? '') ? 1 : 0);
		}
	});
});
