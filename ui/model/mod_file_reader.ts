import { PACKAGE_READ_DEFAULTS, RESEARCH_READ_DEFAULTS } from './defaults';
import {
	FIELD_SEPARATOR,
	HEADER_LABELS,
	PACKAGE_COLUMNS,
	PACKAGES_OPENER,
	RESEARCH_COLUMNS,
	RESEARCH_OPENER,
	ROW_END,
	SECTION_CLOSER,
	type Column
} from './mod_file_layout';
import type { Mod, ModMeta } from './types';

// "[", a label, ": ", a value, "]". Labels are never compared with the written
// ones: the header is read by the position of its items.
const HEADER_ITEM = /\[[A-Za-z0-9_| ]+: ([^[\]]+)\]/g;

function readHeader(line: string): ModMeta | undefined {
	const values: string[] = [];
	for (const item of line.matchAll(HEADER_ITEM)) {
		values.push(item[1]);
		if (values.length === HEADER_LABELS.length) break;
	}
	if (values.length < HEADER_LABELS.length) return undefined;
	const [author, name, version, gameVersion, toolVersion] = values;
	return { author, name, version, gameVersion, toolVersion };
}

const PIPE = FIELD_SEPARATOR.charCodeAt(0);
const SEMICOLON = ROW_END.charCodeAt(0);
const CARRIAGE_RETURN = 0x0d;
const LINE_SEPARATOR = 0x2028;
const PARAGRAPH_SEPARATOR = 0x2029;

/**
 * A record from the section's defaults and the row's fields, in column order.
 * Every "|" and ";" ends a field; text after the last of them is no field, and
 * fields beyond the columns are ignored. A field keeps only what follows its
 * last carriage return, U+2028 or U+2029.
 */
function readRow<T extends object>(line: string, defaults: Readonly<T>, columns: readonly Column<T>[]): T {
	const record = { ...defaults } as T;
	let column = 0;
	let start = 0;
	for (let i = 0; i < line.length && column < columns.length; i++) {
		const code = line.charCodeAt(i);
		if (code === PIPE || code === SEMICOLON) {
			columns[column++].read(record, line.slice(start, i));
			start = i + 1;
		} else if (code === CARRIAGE_RETURN || code === LINE_SEPARATOR || code === PARAGRAPH_SEPARATOR) {
			start = i + 1;
		}
	}
	return record;
}

interface Section<T> {
	records: T[];
	/** Index of the first line after the section. */
	end: number;
}

/** Rows from `start` up to and including the first line ending in "}", or to the last line. */
function readSection<T extends object>(
	lines: readonly string[],
	start: number,
	defaults: Readonly<T>,
	columns: readonly Column<T>[]
): Section<T> {
	const records: T[] = [];
	let index = start;
	while (index < lines.length) {
		const line = lines[index++];
		records.push(readRow(line, defaults, columns));
		if (line.endsWith(SECTION_CLOSER)) break;
	}
	return { records, end: index };
}

/**
 * Reads a mod file split at every line feed. Gives nothing when the text is
 * not a mod file; never fails otherwise.
 */
export function readModFile(lines: readonly string[]): Mod | undefined {
	if (lines.length < 3) return undefined;
	const separator = lines[1];
	if (!separator.startsWith('--') || !separator.endsWith('--')) return undefined;
	const meta = readHeader(lines[0]);
	if (!meta || lines[2] !== PACKAGES_OPENER) return undefined;

	const packages = readSection(lines, 3, PACKAGE_READ_DEFAULTS, PACKAGE_COLUMNS);
	const mod: Mod = { meta, packages: packages.records };
	if (lines[packages.end] === RESEARCH_OPENER) {
		mod.research = readSection(lines, packages.end + 1, RESEARCH_READ_DEFAULTS, RESEARCH_COLUMNS).records;
	}
	return mod;
}
