// How many problems of each severity the mod check finds, as the sidebar's entry counts them.
import type { ModProblem } from '../../model';

export interface ProblemCounts {
	errors: number;
	warnings: number;
}

export function countProblems(problems: readonly ModProblem[]): ProblemCounts {
	const errors = problems.filter((problem) => problem.severity === 'error').length;
	return { errors, warnings: problems.length - errors };
}

/** "1 error", "3 warnings". */
export const counted = (count: number, what: string) => `${count} ${what}${count === 1 ? '' : 's'}`;

/** "Check mod: 2 errors, 3 warnings", each count only when there are any. */
export function checkEntryName({ errors, warnings }: ProblemCounts): string {
	const parts = [errors > 0 && counted(errors, 'error'), warnings > 0 && counted(warnings, 'warning')].filter(Boolean);
	return `Check mod: ${parts.length > 0 ? parts.join(', ') : 'no problems'}`;
}
