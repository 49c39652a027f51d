import type { PackageEntry, PackageType, ResearchEntry } from './types';

/** What a package line leaves unsaid. */
export const PACKAGE_READ_DEFAULTS: Readonly<PackageEntry> = Object.freeze({
	name: 'none',
	cost: 0,
	time: 0,
	unit: 0,
	perf: 0,
	stab: 0,
	build: 0,
	res: 1,
	maxClock: 200,
	maxCore: '0',
	img: 'DIP14'
});

/** What a research line leaves unsaid. */
export const RESEARCH_READ_DEFAULTS: Readonly<ResearchEntry> = Object.freeze({
	name: 'null',
	tab: 'CPU',
	category: 'Custom',
	cost: 0,
	resPoints: 0,
	xp: 0,
	year: 0,
	res: 1,
	x: 0,
	reqRes: 1,
	y: 0
});

/** The package the editor appends when the user adds one. */
export const NEW_PACKAGE_DEFAULTS: Readonly<PackageEntry> = Object.freeze({
	name: '14 pin DIP',
	cost: 1000,
	time: 5,
	unit: 10,
	perf: 0,
	stab: 0,
	build: 0,
	res: 1,
	maxClock: 5000,
	maxCore: '0',
	img: 'DIP14'
});

/**
 * The research entry a package gets when it first needs research. It carries
 * the name part until the package is stored under its full name.
 */
export function NEW_RESEARCH_DEFAULTS(packageType: PackageType, namePart: string): ResearchEntry {
	return {
		name: namePart,
		tab: 'CPU',
		category: packageType,
		cost: 5000,
		resPoints: 100,
		xp: 100,
		year: 1970,
		res: 1,
		x: 0,
		reqRes: 1,
		y: 0
	};
}
