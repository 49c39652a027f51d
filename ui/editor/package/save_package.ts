// The package save step: checks the edited name against the mod and the base game, then
// stores the package with its research entry.
import { BaseResearchCatalogue, parsePackageName, replacePackage, type Mod } from '../../model';
import type { EditContext } from './edit_context';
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

/**
 * Stores the edited package (and its research entry) into the mod in place of the package at
 * `modIndex`, or returns the message that refuses it; a refusal leaves the mod unchanged.
 */
export function savePackage(mod: Mod, edited: EditContext): string | undefined {
	const refusal = nameRefusal(mod, edited.modIndex, edited.pckg.name);
	if (refusal) return refusal;
	replacePackage(mod, edited.modIndex, edited.pckg, edited.research, edited.ownResearch);
	return undefined;
}
