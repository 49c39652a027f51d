import { numberToText } from './numbers';
import { PACKAGE_NAME_MAX, PACKAGE_NAME_PART_MAX, PIN_COUNT_MAX, PIN_COUNT_MIN } from './constants';
import type { PackageType } from './types';

export interface PackageNameParts {
	/** The name part after " pin ", at most PACKAGE_NAME_PART_MAX characters. */
	packageName: string;
	/** The name part itself when it is exactly DIP, PLCC or PGA; Custom otherwise. */
	packageType: PackageType;
	/** The pin count, within PIN_COUNT_MIN..PIN_COUNT_MAX. */
	numPins: number;
}

// A whole run of digits, " pin " in any letter case, then name characters:
// printable ASCII but space, "`", "{", "|", "}" and "~". The look-behind keeps
// the search from restarting inside a digit run, which also keeps long runs of
// digits from costing quadratic time.
const PACKAGE_NAME = /(?<![0-9])([0-9]+) [pP][iI][nN] ([A-Za-z0-9!"#$%&'()*+,\-./:;<=>?@[\\\]^_]+)/;

const FIXED_TYPES: readonly PackageType[] = ['DIP', 'PLCC', 'PGA'];

function typeOfNamePart(packageName: string): PackageType {
	return FIXED_TYPES.find((type) => type === packageName) ?? 'Custom';
}

/** The parts of the first package name found anywhere in `text`, or nothing. */
export function parsePackageName(text: string): PackageNameParts | undefined {
	const match = PACKAGE_NAME.exec(text);
	if (!match) return undefined;
	const packageName = match[2].slice(0, PACKAGE_NAME_PART_MAX);
	const numPins = Math.min(Math.max(Number(match[1]), PIN_COUNT_MIN), PIN_COUNT_MAX);
	return { packageName, packageType: typeOfNamePart(packageName), numPins };
}

/** The plain form in which the package editor writes a name: "14 pin DIP". */
export function buildPackageName(numPins: number, packageName: string): string {
	return `${numberToText(numPins)} pin ${packageName}`;
}

/** Whether the package editor stores a name: not too long, a package name somewhere in it, and
 *  neither "|" nor ";", which would cut its line into other fields when the file is read back. */
export function isValidPackageName(name: string): boolean {
	return (
		name.length <= PACKAGE_NAME_MAX &&
		PACKAGE_NAME.test(name) &&
		!name.includes('|') &&
		!name.includes(';')
	);
}
