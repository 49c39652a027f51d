// The mod check's panel, row by row: the problems grouped by severity, errors first (the check
// gives them so), each in the check's order (the header's, then the packages' in package order, then the research entries'),
// with the name of the record it concerns and the way to its fix.
import type { ModProblem, ProblemRecord, ProblemSeverity } from '../../model';
import { counted } from './problem_summary';

export interface ProblemRow {
	problem: ModProblem;
	/** Its place among all rows of the panel, from 0. */
	position: number;
	/** The package's or the research entry's name as the file has it, or the header's form. */
	name: string;
	/** An orphan research entry is removed; everything else is opened where it is fixed. */
	fixLabel: 'Open' | 'Remove';
}

export interface ProblemSection {
	severity: ProblemSeverity;
	/** "2 errors", "1 warning". */
	heading: string;
	rows: ProblemRow[];
}

const HEADER_NAME = 'Mod settings';

function recordName(record: ProblemRecord): string {
	return record.kind === 'header' ? HEADER_NAME : record.name;
}

/** The sections that have problems, errors first. */
export function panelSections(problems: readonly ModProblem[]): ProblemSection[] {
	const all: ProblemRow[] = problems.map((problem, position) => ({
		problem,
		position,
		name: recordName(problem.record),
		fixLabel: problem.fix === 'removeResearch' ? 'Remove' : 'Open'
	}));
	return (['error', 'warning'] as const).flatMap((severity) => {
		const rows = all.filter((row) => row.problem.severity === severity);
		return rows.length > 0 ? [{ severity, heading: counted(rows.length, severity), rows }] : [];
	});
}
