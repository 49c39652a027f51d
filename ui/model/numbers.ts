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

// A boundary between two digits from which whole groups of three digits
// remain to the end of the digit run.
const THOUSANDS_BOUNDARY = /\B(?=(\d{3})+(?!\d))/g;

/** Groups every run of digits by threes, digits after a decimal point included. */
export function formatThousands(value: number, separator = ' '): string {
	return numberToText(value).replace(THOUSANDS_BOUNDARY, () => separator);
}
