import { describe, expect, it } from 'vitest';
import { nameOfCopy } from './index';
import { modOf, packageOf } from './testing/records';

const modNamed = (...names: string[]) => modOf(names.map((name) => packageOf(name)));

describe('nameOfCopy', () => {
	it.each([
		['the next count', ['20 pin Nova'], '20 pin Nova', '21 pin Nova'],
		// 14 and 24 pin DIP are packages of the base game.
		['past the base game', ['23 pin DIP'], '23 pin DIP', '25 pin DIP'],
		['past the base game and the mod', ['13 pin DIP', '15 pin DIP'], '13 pin DIP', '16 pin DIP'],
		['past the next counts the mod has', ['20 pin DIP', '21 pin DIP', '22 pin DIP', '23 pin DIP'], '20 pin DIP', '25 pin DIP'],
		['with the name part as it is written', ['14 pin dip'], '14 pin dip', '15 pin dip'],
		['from the package name inside a longer name', ['Old 40 pin Nova chip'], 'Old 40 pin Nova chip', '41 pin Nova'],
		['up to the highest count', ['9998 pin Nova'], '9998 pin Nova', '9999 pin Nova']
	])('raises the pin count to %s', (_case, names, name, copy) => {
		expect(nameOfCopy(modNamed(...names), name)).toBe(copy);
	});

	it.each([
		['at the highest count', ['9999 pin Nova'], '9999 pin Nova'],
		['when every higher count is taken', ['9997 pin Nova', '9998 pin Nova', '9999 pin Nova'], '9997 pin Nova'],
		['for a name without a pin count', ['Foo'], 'Foo']
	])('finds no free name %s', (_case, names, name) => {
		expect(nameOfCopy(modNamed(...names), name)).toBeUndefined();
	});

	it('compares names exactly: another letter case is another name', () => {
		expect(nameOfCopy(modNamed('20 pin Nova', '21 pin NOVA'), '20 pin Nova')).toBe('21 pin Nova');
	});
});
