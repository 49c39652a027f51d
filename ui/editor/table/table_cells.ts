// The texts of the package table's cells. Empty number fields: cost and unit count as 0, while
// time and the three stats have no number to show and leave their cell empty.
import { formatThousands, numberToText, type NumberField } from '../../model';

export function positionCell(index: number): string {
	return `#${index + 1}`;
}

/** Whole dollars, halves rounded upward, grouped by thousands. */
export function costCell(cost: NumberField): string {
	return `$${formatThousands(Math.round(cost ?? 0))}`;
}

export function timeCell(time: NumberField): string {
	return time === null ? '' : `${numberToText(time)}D`;
}

/** Dollars to two decimals, halves rounded upward, not grouped. */
export function unitCell(unit: NumberField): string {
	return `$${numberToText(Math.round((unit ?? 0) * 100) / 100)}`;
}

/** Perf., Stability and Build: grouped by thousands as they stand, decimals included. */
export function statCell(value: NumberField): string {
	return value === null ? '' : formatThousands(value);
}

