// The name a copy of a package starts with: the same name part, and the next pin count above the
// package's own whose name is still free, so that a series of packages ("20 pin DIP", "24 pin
// DIP", …) is a copy and one changed field each.
import { isBasePackageName } from './base_catalogue';
import { PIN_COUNT_MAX } from './constants';
import { buildPackageName, parsePackageName } from './package_name';
import type { Mod } from './types';

/**
 * The name of a copy of the package named `name`: its name part with the smallest pin count above
 * its own that neither a package of the mod nor one of the base game bears. Nothing when the name
 * holds no package name, or every higher count up to PIN_COUNT_MAX is taken: the copy then keeps
 * the name, and the package form asks for another.
 */
export function nameOfCopy(mod: Mod, name: string): string | undefined {
	const parts = parsePackageName(name);
	if (!parts) return undefined;
	const taken = new Set(mod.packages.map((pckg) => pckg.name));
	for (let pins = parts.numPins + 1; pins <= PIN_COUNT_MAX; pins++) {
		const candidate = buildPackageName(pins, parts.packageName);
		if (!taken.has(candidate) && !isBasePackageName(candidate)) return candidate;
	}
	return undefined;
}
