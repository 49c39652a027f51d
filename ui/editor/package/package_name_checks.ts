// The checks of an edited package's name against the mod and the base game, the last steps of
// the package form's confirmation.
import { isBasePackageName, isValidPackageName, type Mod } from '../../model';
import { PACKAGE_MESSAGES } from './package_messages';

/** Why the package at `modIndex` may not bear `name`, or nothing when it may. */
export function packageNameRefusal(mod: Mod, modIndex: number, name: string): string | undefined {
	if (!isValidPackageName(name)) return PACKAGE_MESSAGES.invalidName;
	if (mod.packages.some((other, index) => index !== modIndex && other.name === name))
		return PACKAGE_MESSAGES.duplicateInMod;
	if (isBasePackageName(name)) return PACKAGE_MESSAGES.duplicateInBaseGame;
	return undefined;
}
