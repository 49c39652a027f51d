// The whole check over a large mod: 10,000 packages, each with a research entry, whose boxes
// crowd the research tree, so that most of them cover another.
import { bench, describe } from 'vitest';
import { checkMod } from '../ui/model/index';
import { ENTRIES, largeMod } from './large_mod';

const mod = largeMod();

describe(`a mod of ${ENTRIES} packages and ${ENTRIES} research entries`, () => {
	// Timed once the engine has compiled the check: the figure is the check as it runs while the
	// user edits, which is every change after the first; one that renames nothing finds the tables
	// of names of the check before.
	bench(
		'checkMod',
		() => {
			if (checkMod(mod).length === 0) throw new Error('the crowded tree showed no problem');
		},
		{ warmupIterations: 30, time: 2000 }
	);
});
