// Records for the specs: a package, a research entry and a mod, each built from defaults and the
// few fields a case is about.
import { NEW_PACKAGE_DEFAULTS, RESEARCH_READ_DEFAULTS } from '../defaults';
import type { Mod, ModMeta, PackageEntry, ResearchEntry } from '../types';

export const SAMPLE_META: Readonly<ModMeta> = Object.freeze({
	author: 'Ann',
	name: 'Tiny Chips',
	version: '1.2',
	gameVersion: '0.2.12',
	toolVersion: '1.0.0'
});

/** The package the editor adds, named and with the fields given. */
export function packageOf(name: string, fields: Partial<PackageEntry> = {}): PackageEntry {
	return { ...NEW_PACKAGE_DEFAULTS, name, ...fields };
}

/** A research entry as the reader makes it of a line with only the name, with the fields given. */
export function researchOf(name: string, fields: Partial<ResearchEntry> = {}): ResearchEntry {
	return { ...RESEARCH_READ_DEFAULTS, name, ...fields };
}

/** A mod with the sample header, changed by the fields given. */
export function modOf(packages: PackageEntry[], research?: ResearchEntry[], meta: Partial<ModMeta> = {}): Mod {
	return { meta: { ...SAMPLE_META, ...meta }, packages, research };
}
