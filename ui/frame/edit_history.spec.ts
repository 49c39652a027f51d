import fc from 'fast-check';
import { get } from 'svelte/store';
import { describe, expect, it } from 'vitest';
import {
	removePackage,
	replacePackage,
	restorePackage,
	writeModFile,
	type Mod,
	type RemovedPackage
} from '../model';
import { modOf, packageOf, researchOf } from '../model/testing/records';
import { EditHistory, HISTORY_STEPS, stepText } from './edit_history';

const startMod = (): Mod =>
	modOf(
		[packageOf('20 pin DIP', { res: 0 }), packageOf('40 pin PLCC'), packageOf('20 pin DIP', { cost: 7 })],
		[researchOf('Orphan'), researchOf('20 pin DIP', { x: 3 })]
	);

// What the editor does to the mod, each followed by a publish.
type Action =
	| { kind: 'edit'; at: number; cost: number; researched: boolean; rename: boolean }
	| { kind: 'delete'; at: number }
	| { kind: 'add' | 'restore' | 'settings' | 'undo' | 'redo' };

const action: fc.Arbitrary<Action> = fc.oneof(
	fc.record({
		kind: fc.constant('edit' as const),
		at: fc.nat(9),
		cost: fc.oneof(fc.integer(), fc.constant(Number.NaN)),
		researched: fc.boolean(),
		rename: fc.boolean()
	}),
	fc.record({ kind: fc.constant('delete' as const), at: fc.nat(9) }),
	fc.record({ kind: fc.constantFrom('add' as const, 'restore' as const, 'settings' as const) }),
	fc.record({ kind: fc.constantFrom('undo' as const, 'redo' as const) })
);

/** Runs one change on the mod; false when it changes nothing (no package there). */
function change(mod: Mod, act: Action, removed: RemovedPackage[]): boolean {
	const at = 'at' in act ? act.at % Math.max(mod.packages.length, 1) : 0;
	if (act.kind === 'add') mod.packages.push(packageOf('14 pin DIP'));
	else if (act.kind === 'settings') mod.meta = { ...mod.meta, version: `${mod.meta.version}.1` };
	else if (act.kind === 'restore') return removed.length > 0 && (restorePackage(mod, removed.pop()!), true);
	else if (mod.packages.length === 0) return false;
	else if (act.kind === 'delete') removed.push(removePackage(mod, mod.packages[at])!);
	else if (act.kind === 'edit') {
		const pckg = { ...mod.packages[at], cost: act.cost, res: act.researched ? 1 : 0 };
		if (act.rename) pckg.name = `${at + 2} pin X`;
		replacePackage(mod, at, pckg, act.researched ? undefined : researchOf(pckg.name, { x: act.cost }));
	}
	return true;
}

describe('the edit history', () => {
	it('takes each step back to exactly the text before it, and puts it back exactly, over any sequence', () => {
		fc.assert(
			fc.property(fc.array(action, { maxLength: 30 }), (actions) => {
				const mod = startMod();
				const history = new EditHistory();
				history.reset(mod);
				// The writer's texts: before each step still done, and after each step taken back.
				const before: string[] = [];
				const after: string[] = [];
				const removed: RemovedPackage[] = [];
				for (const act of actions) {
					const text = writeModFile(mod);
					if (act.kind === 'undo' || act.kind === 'redo') {
						const [from, to] = act.kind === 'undo' ? [before, after] : [after, before];
						expect(history[act.kind](mod) !== undefined).toBe(from.length > 0);
						if (from.length === 0) continue;
						expect(writeModFile(mod)).toBe(from.pop());
						to.push(text);
					} else if (change(mod, act, removed) && history.record(mod) !== undefined) {
						before.push(text);
						after.length = 0;
					}
				}
			})
		);
	});

	it('joins a change to the step it completes, and names steps for the controls', () => {
		const mod = startMod();
		const history = new EditHistory();
		history.reset(mod);
		const original = writeModFile(mod);
		mod.packages.push(packageOf('14 pin DIP'));
		const added = history.record(mod, { kind: 'addition', name: '14 pin DIP' });
		replacePackage(mod, 3, packageOf('8 pin DIP', { res: 1 }), undefined);
		history.record(mod, { kind: 'addition', name: '8 pin DIP' }, added);
		expect(stepText(get(history.offer).undo!)).toBe('addition of “8 pin DIP”');
		expect(history.undo(mod)).toEqual({ packageName: undefined });
		expect(writeModFile(mod)).toBe(original);
		expect(history.undo(mod)).toBeUndefined();
		expect(history.redo(mod)).toEqual({ packageName: '8 pin DIP' });
		expect(get(history.offer)).toEqual({ undo: { kind: 'addition', name: '8 pin DIP' }, redo: undefined });
	});

	it.each([
		['an edit', (mod: Mod) => (mod.packages[1] = packageOf('40 pin PLCC', { cost: 1 })), 'edit of “40 pin PLCC”'],
		['a deletion', (mod: Mod) => removePackage(mod, mod.packages[1]), 'deletion of “40 pin PLCC”'],
		['an addition', (mod: Mod) => mod.packages.push(packageOf('14 pin DIP')), 'addition of “14 pin DIP”'],
		['the settings', (mod: Mod) => (mod.meta = { ...mod.meta, name: 'Other' }), 'settings'],
		['a research entry alone', (mod: Mod) => (mod.research![1] = researchOf('20 pin DIP')), 'edit of “20 pin DIP”']
	])('names %s as the change tells', (_, act, text) => {
		const mod = startMod();
		const history = new EditHistory();
		history.reset(mod);
		act(mod);
		history.record(mod);
		expect(stepText(get(history.offer).undo!)).toBe(text);
	});

	it(`keeps the last ${HISTORY_STEPS} steps, takes none for no change, and starts afresh on another mod`, () => {
		const mod = startMod();
		const history = new EditHistory();
		history.reset(mod);
		expect(history.record(mod)).toBeUndefined();
		for (let step = 0; step <= HISTORY_STEPS; step++) {
			mod.packages[0] = packageOf('20 pin DIP', { cost: step });
			history.record(mod);
		}
		let undone = 0;
		while (history.undo(mod)) undone++;
		expect([undone, mod.packages[0].cost]).toEqual([HISTORY_STEPS, 0]);
		history.reset(startMod());
		expect(get(history.offer)).toEqual({ undo: undefined, redo: undefined });
	});
});
