import type { NumberField } from './types';

// The engine's own number conversions are exactly the rules the mod file
// needs: the shortest text that reads back as the same double, and its inverse.

/** The text of a number as written to the mod file and shown in tooltips. */
export function numberToText(value: number): string {
	return String(value);
}

/** Like `numberToText`, with an empty field written "null". */
export function numberFieldToText(value: NumberField): string {
	return value === null ? 'null' : numberToText(value);
}

/** The number a mod-file field stands for: blank gives 0, anything else not numeric gives NaN. */
export function textToNumber(text: string): number {
	return Number(text);
}

const isDigit = (code: number) => code >= 0x30 && code <= 0x39;

/** Groups every run of digits by threes, digits after a decimal point included. A plain scan:
 *  a long table sizes its columns by the text of every row's number. */
export function formatThousands(value: number, separator = ' '): string {
	const text = numberToText(value);
	let grouped = '';
	let at = 0;
	while (at < text.length) {
		if (!isDigit(text.charCodeAt(at))) {
			grouped += text[at++];
			continue;
		}
		let end = at;
		while (end < text.length && isDigit(text.charCodeAt(end))) end++;
		for (let digit = at; digit < end; digit++) {
			if (digit > at && (end - digit) % 3 === 0) grouped += separator;
			grouped += text[digit];
		}
		at = end;
	}
	return grouped;
}
