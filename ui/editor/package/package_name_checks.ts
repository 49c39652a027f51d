// The checks of an edited package's name against the mod and the base game, the last steps of
// the package form's confirmation.
import { BaseResearchCatalogue, parsePackageName, type Mod } from '../../model';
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

/** Why the package at `modIndex` may not bear `name`, or nothing when it may. */
export function packageNameRefusal(mod: Mod, modIndex: number, name: string): string | undefined {
	if (!isValidName(name)) return PACKAGE_MESSAGES.invalidName;
	if (mod.packages.some((other, index) => index !== modIndex && other.name === name))
		return PACKAGE_MESSAGES.duplicateInMod;
	if (BaseResearchCatalogue.some((item) => item.tab === 'CPU' && item.name === name))
		return PACKAGE_MESSAGES.duplicateInBaseGame;
	return undefined;
}
