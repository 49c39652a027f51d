import type { PackageNameParts } from './package_name';

/** The package pictures in the order the "Image" list offers them, with their labels. */
export const PACKAGE_IMAGES = Object.freeze([
	{ key: 'DIP14', label: 'DIP14' },
	{ key: 'DIP18', label: 'DIP18' },
	{ key: 'DIP24', label: 'DIP24' },
	{ key: 'DIP32', label: 'DIP32' },
	{ key: 'DIP40', label: 'DIP40' },
	{ key: 'DIP48', label: 'DIP48' },
	{ key: 'DIP56', label: 'DIP56' },
	{ key: 'PLCC24', label: 'PLCC24' },
	{ key: 'PLCC32', label: 'PLCC32' },
	{ key: 'PLCC48', label: 'PLCC48' },
	{ key: 'PLCC56', label: 'PLCC56' },
	{ key: 'PLCC64', label: 'PLCC64' },
	{ key: 'PGA', label: 'PGA' },
	{ key: 'PGAGold', label: 'PGA Gold' },
	{ key: 'PGANew', label: 'PGA New' },
	{ key: 'PGAModern', label: 'PGA Modern' },
	{ key: 'LGA', label: 'LGA' }
] as const);

export type PackageImageKey = (typeof PACKAGE_IMAGES)[number]['key'];

/** Where the picture of a key is served; no check that it exists. */
export function packageImagePath(key: string): string {
	return `/package/${key}.png`;
}

function pgaImage(numPins: number): PackageImageKey {
	if (numPins > 754) return 'PGAModern';
	if (numPins > 282) return 'PGANew';
	if (numPins > 112) return 'PGAGold';
	return 'PGA';
}

/**
 * A picture key for a package known only by its name. DIP and PLCC keys follow
 * the pin count whether or not a picture exists for it ("DIP20" has none).
 */
export function choosePackageImage(parts: PackageNameParts): string {
	switch (parts.packageType) {
		case 'DIP':
			return `DIP${Math.min(parts.numPins, 56)}`;
		case 'PLCC':
			return `PLCC${Math.min(parts.numPins, 64)}`;
		case 'PGA':
			return pgaImage(parts.numPins);
		case 'Custom':
			return 'LGA';
	}
}
