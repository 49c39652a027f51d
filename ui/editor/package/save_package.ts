// The package save step: checks the edited name against the mod and the base game, then
// stores the package and keeps its research entry in step with it.
import {
	BaseResearchCatalogue,
	findResearchByName,
	parsePackageName,
	type Mod,
	type PackageEntry
} from '../../model';
import type { EditContext } from '../edit_context';
import { PACKAGE_MESSAGES } from './package_messages';

const PACKAGE_NAME_MAX = 21;

function isValidName(name: string): boolean {
	return (
		name.length <= PACKAGE_NAME_MAX &&
		parsePackageName(name) !== undefined &&
		!name.includes('|') &&
		!name.includes(';')
	);
}

function nameRefusal(mod: Mod, modIndex: number, name: string): string | undefined {
	if (!isValidName(name)) return PACKAGE_MESSAGES.invalidName;
	if (mod.packages.some((other, index) => index !== modIndex && other.name === name))
		return PACKAGE_MESSAGES.duplicateInMod;
	if (BaseResearchCatalogue.some((item) => item.tab === 'CPU' && item.name === name))
		return PACKAGE_MESSAGES.duplicateInBaseGame;
	return undefined;
}

// The research entry belongs to the package under the name it had before this edit: a rename
// carries the entry along at its place, and a package stored as researched loses it.
function storeResearch(mod: Mod, stored: PackageEntry, edited: EditContext): void {
	const linked = findResearchByName(mod.research, stored.name);
	if ((edited.pckg.res ?? 0) < 1) {
		if (!edited.research) throw new Error(`${edited.pckg.name} needs research but has no research entry`);
		edited.research.name = edited.pckg.name;
		const research = (mod.research ??= []);
		if (linked) research[linked.id] = edited.research;
		else research.push(edited.research);
	} else if (linked) {
		mod.research?.splice(linked.id, 1);
	}
}

/**
 * Stores the edited package (and its research entry) into the mod in place of the package at
 * `modIndex`, or returns the message that refuses it; a refusal leaves the mod unchanged.
 */
export function savePackage(mod: Mod, edited: EditContext): string | undefined {
	const refusal = nameRefusal(mod, edited.modIndex, edited.pckg.name);
	if (refusal) return refusal;
	storeResearch(mod, mod.packages[edited.modIndex], edited);
	mod.packages[edited.modIndex] = edited.pckg;
	return undefined;
}
