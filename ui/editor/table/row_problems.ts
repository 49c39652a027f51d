// The mod check's problems of each package, for the table row that stands for it.
import type { Mod, ModProblem, ProblemSeverity } from '../../model';

/** The problems of one package, as its row marks them. */
export interface PackageProblems {
	/** The worse of them: an error if there is one. */
	severity: ProblemSeverity;
	texts: string[];
}

/** The problems of each package, by name. A table row stands for the first package of its name,
 *  so a later package of a shared name adds nothing here. */
export function problemsByPackageName(
	problems: readonly ModProblem[],
	mod: Mod | undefined
): ReadonlyMap<string, PackageProblems> {
	const byName = new Map<string, PackageProblems>();
	if (!mod) return byName;
	const firstOfName = new Map<string, number>();
	mod.packages.forEach(({ name }, index) => {
		if (!firstOfName.has(name)) firstOfName.set(name, index);
	});
	for (const { record, severity, text } of problems) {
		if (record.kind !== 'package') continue;
		const { name } = mod.packages[record.index];
		if (firstOfName.get(name) !== record.index) continue;
		// Errors come first: the first problem of a package tells its worst.
		const known = byName.get(name);
		if (known) known.texts.push(text);
		else byName.set(name, { severity, texts: [text] });
	}
	return byName;
}
