// The mod check's problems of each package, for the table row that stands for it.
import type { ModProblem, ProblemSeverity } from '../../model';

/** The problems of one package, as its row marks them. */
export interface PackageProblems {
	/** The worse of them: an error if there is one. */
	severity: ProblemSeverity;
	texts: string[];
}

/** The problems of each package, by the name it bore when the check ran. A table row stands for
 *  the first package of its name, so a later package of a shared name adds nothing here: two
 *  packages of one name both have that problem, so the first package of a name with problems is
 *  the first of that name. */
export function problemsByPackageName(problems: readonly ModProblem[]): ReadonlyMap<string, PackageProblems> {
	const byName = new Map<string, PackageProblems>();
	const markedPackage = new Map<string, number>();
	for (const { record, severity, text } of problems) {
		if (record.kind !== 'package') continue;
		const marked = markedPackage.get(record.name);
		// Errors come first: the first problem of a package tells its worst.
		if (marked === undefined) {
			markedPackage.set(record.name, record.index);
			byName.set(record.name, { severity, texts: [text] });
		} else if (marked === record.index) {
			byName.get(record.name)?.texts.push(text);
		}
	}
	return byName;
}
