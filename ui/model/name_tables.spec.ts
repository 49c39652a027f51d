import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { nameTables, tablesOf, type NameTables } from './name_tables';
import { modOf, packageOf, researchOf } from './testing/records';
import type { Mod } from './types';

// Few names, so that names are shared and changes often keep them.
const name = fc.constantFrom('A', 'B', 'C');

// A change between two checks, as the editor makes them: records replaced by copies (renamed or
// not), renamed or changed in place, added and removed.
const KINDS = ['replace package', 'rename package', 'replace research', 'rename research', 'move research', 'add', 'remove'] as const;
interface Change {
	kind: (typeof KINDS)[number];
	at: number;
	name: string | null;
}
const change: fc.Arbitrary<Change> = fc.record({ kind: fc.constantFrom(...KINDS), at: fc.nat(), name: fc.option(name) });

function apply(mod: Mod, { kind, at, name }: Change): void {
	const research = (mod.research ??= []);
	const pckg = mod.packages[at % Math.max(mod.packages.length, 1)];
	const entry = research[at % Math.max(research.length, 1)];
	if (kind === 'replace package' && pckg) mod.packages[mod.packages.indexOf(pckg)] = { ...pckg, name: name ?? pckg.name };
	else if (kind === 'rename package' && pckg) pckg.name = name ?? `${pckg.name}+`;
	else if (kind === 'replace research' && entry) research[research.indexOf(entry)] = { ...entry, name: name ?? entry.name };
	else if (kind === 'rename research' && entry) entry.name = name ?? `${entry.name}+`;
	else if (kind === 'move research' && entry) entry.x = (entry.x ?? 0) + 1;
	else if (kind === 'add') {
		mod.packages.push(packageOf(name ?? 'A'));
		research.push(researchOf(name ?? 'A'));
	} else if (kind === 'remove') {
		mod.packages.splice(at % Math.max(mod.packages.length, 1), 1);
		research.splice(at % Math.max(research.length, 1), 1);
	}
}

// The research entries must be the mod's own, not copies that read alike.
const comparable = (tables: NameTables) => ({ ...tables, firstResearch: [...tables.firstResearch] });

describe('the name tables of the check', () => {
	it('are those of the mod as it is now, whatever changed since they were last asked for', () => {
		fc.assert(
			fc.property(fc.array(name, { maxLength: 5 }), fc.array(change, { maxLength: 12 }), (names, changes) => {
				const mod = modOf(names.map((each) => packageOf(each)), names.map((each) => researchOf(each)));
				for (const each of changes) {
					nameTables(mod);
					apply(mod, each);
					const kept = comparable(nameTables(mod));
					const fresh = comparable(tablesOf(mod));
					expect(kept).toEqual(fresh);
					kept.firstResearch.forEach(([, entry], index) => expect(entry).toBe(fresh.firstResearch[index][1]));
				}
			})
		);
	});
});
