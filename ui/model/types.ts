/**
 * A number box that the user has cleared. It is neither 0 nor not-a-number,
 * is written to the mod file as "null", and counts as 0 wherever it is
 * compared (`field ?? 0`).
 */
export type NumberField = number | null;

/** The mod's header; the fields follow the order of the items in the file's first line. */
export interface ModMeta {
	author: string;
	name: string;
	version: string;
	gameVersion: string;
	toolVersion: string;
}

/** A CPU package the mod adds; the fields follow the order of a package line. */
export interface PackageEntry {
	/** Pin count, " pin " and the name part; also the key of the package's research entry. */
	name: string;
	cost: NumberField;
	time: NumberField;
	unit: NumberField;
	perf: NumberField;
	stab: NumberField;
	build: NumberField;
	/** 1: available from the start; below 1 or empty: must first be researched. */
	res: NumberField;
	/** Highest clock speed in kHz. */
	maxClock: NumberField;
	/** Highest core configuration, one digit "0" to "5", kept as text. */
	maxCore: string;
	/** Picture key. */
	img: string;
}

/** Places a package that must be researched in the research tree; the fields follow the order of a research line. */
export interface ResearchEntry {
	/** Exactly the `name` of the package it unlocks. */
	name: string;
	tab: string;
	category: string;
	cost: NumberField;
	resPoints: NumberField;
	xp: NumberField;
	year: NumberField;
	/** Passed through to the game unchanged. */
	res: NumberField;
	x: NumberField;
	/** Passed through to the game unchanged. */
	reqRes: NumberField;
	/** 0 puts the box in the default row of its category. */
	y: NumberField;
}

export interface Mod {
	meta: ModMeta;
	packages: PackageEntry[];
	/** Absent when a loaded file has no research section; absent and empty mean the same. */
	research?: ResearchEntry[];
}

export const PACKAGE_TYPES = ['DIP', 'PLCC', 'PGA', 'Custom'] as const;
export type PackageType = (typeof PACKAGE_TYPES)[number];
