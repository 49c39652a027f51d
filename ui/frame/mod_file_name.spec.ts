import { describe, expect, it } from 'vitest';
import { fileNameOf, suggestedSaveFile } from './mod_file_name';

describe('the file a save dialog starts at', () => {
	it.each([
		['Tiny Chips', null, 'Tiny Chips.fkmod'],
		['Tiny Chips', '/mods/tiny.fkmod', '/mods/tiny.fkmod'],
		// A loaded file keeps its own name, even without the extension.
		['Tiny Chips', '/mods/tiny.txt', '/mods/tiny.txt'],
		['AC/DC chips', null, 'AC_DC chips.fkmod'],
		['Tab\there\n', null, 'Tab_here_.fkmod'],
		['  Padded  ', null, 'Padded.fkmod'],
		['', null, 'mod.fkmod'],
		['v1.2', null, 'v1.2.fkmod']
	])('for the mod %j with the file %j: %j', (name, file, suggested) => {
		expect(suggestedSaveFile(name, file)).toBe(suggested);
	});
});

it('names a file by its own name, without its folder', () => {
	expect(['/mods/tiny.fkmod', 'tiny.fkmod', '/a.b/c'].map(fileNameOf)).toEqual(['tiny.fkmod', 'tiny.fkmod', 'c']);
});
