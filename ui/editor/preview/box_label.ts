import { parsePackageName } from '../../model';
import type { ResearchItem } from './research_item';

const CLOCK_SUFFIX = ' max clock ';
const LONG_LABEL = 8;
const LONGER_LABEL = 12;

/** A box's short text: "DIP14" for a package, "1.5MHz" for a clock speed, else the category. */
export function boxLabel(item: ResearchItem): string {
	const parts = parsePackageName(item.name);
	if (parts) return `${parts.packageName}${parts.numPins}`;
	if (item.category === 'Clock') return item.name.split(CLOCK_SUFFIX)[0];
	return item.category;
}

/** The label's style classes: longer labels are set smaller so that they fit under a picture. */
export function labelClasses(label: string): string {
	if (label.length >= LONGER_LABEL) return 'res-name res-name-long res-name-longer';
	if (label.length >= LONG_LABEL) return 'res-name res-name-long';
	return 'res-name';
}

/** A label shown without a picture, in two lines: the figure over its three-letter unit ("200" over "kHz"). */
export function splitLabel(label: string): { head: string; tail: string } {
	const cut = label.length - 3;
	// A label shorter than three characters still splits: "AB" gives "A" over "B", "A" gives "" over "A".
	return { head: label.slice(0, cut), tail: label.slice(cut) };
}
