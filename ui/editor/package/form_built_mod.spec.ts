import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import {
	checkMod,
	CORE_CONFIGURATIONS,
	NEW_PACKAGE_DEFAULTS,
	PACKAGE_IMAGES,
	PACKAGE_TYPES,
	removePackage,
	type Mod,
	type NumberField,
	type PackageEntry,
	type PackageType,
	type ResearchEntry
} from '../../model';
import { modOf } from '../../model/testing/records';
import { confirmForm, openForm } from './testing/form_steps';

type Fields<T> = Partial<Record<keyof T, NumberField>>;

/** What the user enters in the package form before confirming it. */
interface FormEntry {
	/** The package opened: a new one, or one of the mod by its position (modulo the mod's size). */
	target: number | 'new';
	type: PackageType;
	customName: string;
	numPins: NumberField;
	researched: boolean;
	numbers: Fields<PackageEntry>;
	maxCore: string;
	img: string;
	research: Fields<ResearchEntry>;
}

type Step = { entry: FormEntry } | { remove: number };

// What a number box gives: a finite number or nothing; small whole numbers meet the limits.
const numberBox = fc.oneof(
	fc.constant(null),
	fc.integer({ min: -10, max: 300 }),
	fc.double({ noNaN: true, noDefaultInfinity: true })
);
const numbers = (keys: string[]) => fc.record(Object.fromEntries(keys.map((key) => [key, numberBox])), { requiredKeys: [] });

const formEntry: fc.Arbitrary<FormEntry> = fc.record({
	target: fc.oneof(fc.constant('new' as const), fc.nat(20)),
	type: fc.constantFrom(...PACKAGE_TYPES),
	customName: fc.oneof(fc.constantFrom('Nova', 'DIP', 'dip', 'A;B', 'A|B', ' Nova', ''), fc.string({ maxLength: 10 })),
	// Mostly a few pin counts, so that names meet each other and the base game's ("14 pin DIP").
	numPins: fc.oneof(
		{ arbitrary: fc.constantFrom(1, 2, 14, 20, 9999, 10000), weight: 3 },
		{ arbitrary: fc.oneof(fc.constant(null), fc.integer(), fc.double({ noNaN: true })), weight: 1 }
	),
	researched: fc.boolean(),
	numbers: numbers(['cost', 'time', 'unit', 'perf', 'stab', 'build', 'maxClock']),
	maxCore: fc.constantFrom(...CORE_CONFIGURATIONS.map((core) => core.value)),
	img: fc.constantFrom(...PACKAGE_IMAGES.map((image) => image.key)),
	research: numbers(['cost', 'resPoints', 'xp', 'year', 'x', 'y'])
});
const step: fc.Arbitrary<Step> = fc.oneof(
	{ arbitrary: formEntry.map((entry) => ({ entry })), weight: 4 },
	{ arbitrary: fc.nat(20).map((remove) => ({ remove })), weight: 1 }
);

// Opens, fills and confirms the form as the editor does. A new package that is refused is
// deleted again: only confirmed packages stay.
function enter(mod: Mod, entry: FormEntry): void {
	if (entry.target === 'new') mod.packages.push({ ...NEW_PACKAGE_DEFAULTS });
	else if (mod.packages.length === 0) return;
	const modIndex = entry.target === 'new' ? mod.packages.length - 1 : entry.target % mod.packages.length;
	const form = openForm(mod, modIndex);
	form.chooseType(entry.type);
	if (entry.type === 'Custom') form.packageName = entry.customName;
	form.numPins = entry.numPins;
	form.researched = entry.researched;
	Object.assign(form.editing, entry.numbers, { maxCore: entry.maxCore, img: entry.img });
	if (form.research) Object.assign(form.research, entry.research);
	const refusal = confirmForm(form, mod, modIndex);
	if (refusal && entry.target === 'new') mod.packages.pop();
}

function take(mod: Mod, step: Step): void {
	if ('entry' in step) enter(mod, step.entry);
	else if (mod.packages.length > 0) removePackage(mod, mod.packages[step.remove % mod.packages.length]);
}

describe('a mod built only through the package form', () => {
	it('has no error', () => {
		fc.assert(
			fc.property(fc.array(step, { maxLength: 12 }), (steps) => {
				const mod = modOf([], []);
				for (const one of steps) take(mod, one);
				expect(checkMod(mod).filter((problem) => problem.severity === 'error')).toStrictEqual([]);
			})
		);
	});
});
