// Writing and reading a large mod: 10,000 packages, each with a research entry.
import { bench, describe } from 'vitest';
import { readModFile, writeModFile } from '../ui/model/index';
import { ENTRIES, largeMod } from './large_mod';

const mod = largeMod();
const lines = writeModFile(mod).split('\n');

describe(`a mod of ${ENTRIES} packages and ${ENTRIES} research entries`, () => {
	bench('writeModFile', () => {
		writeModFile(mod);
	});

	bench('readModFile', () => {
		if (!readModFile(lines)) throw new Error('the written mod was refused');
	});
});
