import {
	FIELD_SEPARATOR,
	GENERATOR_LINE,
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

function headerLine(meta: ModMeta): string {
	return HEADER_LABELS.map(([field, label]) => `[${label}: ${meta[field]}]`).join('');
}

function rowLine<T>(record: T, columns: readonly Column<T>[]): string {
	return columns.map((column) => column.write(record)).join(FIELD_SEPARATOR) + ROW_END;
}

/** Appends a section; its closer follows the last row directly, as in ";}". */
function appendSection<T>(lines: string[], opener: string, records: readonly T[], columns: readonly Column<T>[]): void {
	lines.push(opener);
	for (const record of records) lines.push(rowLine(record, columns));
	lines[lines.length - 1] += SECTION_CLOSER;
}

/**
 * The mod file's text: LF between lines, none after the last. Empty sections are left out, but a
 * mod with nothing in it at all keeps its bare packages opener: the reader needs that line to take
 * the file for a mod.
 */
export function writeModFile(mod: Mod): string {
	const lines = [headerLine(mod.meta), GENERATOR_LINE];
	const research = mod.research ?? [];
	if (mod.packages.length > 0) appendSection(lines, PACKAGES_OPENER, mod.packages, PACKAGE_COLUMNS);
	else if (research.length === 0) lines.push(PACKAGES_OPENER);
	if (research.length > 0) appendSection(lines, RESEARCH_OPENER, research, RESEARCH_COLUMNS);
	return lines.join('\n');
}

/** Whether the written text reads back at all: the reader refuses a file whose research section
 *  has no packages section before it. */
export function writesReadably(mod: Mod): boolean {
	return mod.packages.length > 0 || (mod.research ?? []).length === 0;
}
