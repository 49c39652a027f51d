// The sentences of the mod check, in plain text: each says what is wrong with one record.
import {
	MAX_CLOCK_MIN,
	MAX_RESEARCH_X,
	MAX_RESEARCH_Y,
	MOD_AUTHOR_MAX,
	MOD_NAME_MAX,
	MOD_VERSION_MAX,
	SUPPORTED_GAME_VERSION
} from './constants';
import type { ModMeta, PackageEntry, ResearchEntry } from './types';

type NumberKey<T> = { [K in keyof T]: T[K] extends string ? never : K }[keyof T];

/** The package's number fields, by their labels in the package editor. */
export const PACKAGE_NUMBER_LABELS: readonly (readonly [NumberKey<PackageEntry>, string])[] = [
	['cost', 'Design cost'],
	['time', 'Design time'],
	['unit', 'Unit cost'],
	['perf', 'Performance'],
	['stab', 'Stability'],
	['build', 'Build'],
	['res', 'Researched (res)'],
	['maxClock', 'Max clock']
];

/** The research entry's number fields; `res` and `reqRes` pass through to the game unseen. */
export const RESEARCH_NUMBER_LABELS: readonly (readonly [NumberKey<ResearchEntry>, string])[] = [
	['cost', 'Research cost'],
	['resPoints', 'Research points'],
	['xp', 'Required exp'],
	['year', 'Unlock year'],
	['res', "The research entry's res"],
	['x', 'X position'],
	['reqRes', "The research entry's reqRes"],
	['y', 'Y position']
];

/** The header fields, by their labels on the settings form, with the longest value it keeps. */
export const HEADER_FIELDS: readonly { field: keyof ModMeta; label: string; max?: number }[] = [
	{ field: 'author', label: "Mod authors' names", max: MOD_AUTHOR_MAX },
	{ field: 'name', label: 'Mod name', max: MOD_NAME_MAX },
	{ field: 'version', label: 'Mod version', max: MOD_VERSION_MAX },
	{ field: 'gameVersion', label: 'Supported game version' },
	{ field: 'toolVersion', label: 'Tool version' }
];

function positionLimit(axis: 'X' | 'Y', limit: number): string {
	return `The maximum ${axis} position in this version of Fabrikor is ${limit}. No research beyond that point will show up in the game.`;
}

export const PROBLEM_TEXTS = Object.freeze({
	invalidName: 'Package name is invalid: it must read like "14 pin DIP" and hold neither "|" nor ";".',
	duplicateName: 'Another package of this mod has the same name.',
	baseGameName: 'A package with the same name already exists in the base game.',
	missingResearch: 'This package must be researched but has no research entry.',
	notANumber: (label: string) => `${label} is not a number.`,
	xTooLarge: positionLimit('X', MAX_RESEARCH_X),
	yTooLarge: positionLimit('Y', MAX_RESEARCH_Y),
	emptyNumber: (label: string) => `${label} is empty.`,
	xTooSmall: 'X position is below 1.',
	maxClockTooLow: `Max clock is below ${MAX_CLOCK_MIN} kHz.`,
	unknownCore: (maxCore: string) => `Supported core "${maxCore}" is none of the six core configurations.`,
	negativeTime: 'Design time is negative.',
	unusualRes: (res: string) => `Researched (res) is ${res}, neither 0 nor 1.`,
	unknownImage: (img: string) => `Image "${img}" is none of the package pictures.`,
	boxCovers: (other: string) => `Its box in the research tree covers the box of "${other}".`,
	orphanResearch: (name: string) => `The research entry "${name}" belongs to no package.`,
	headerTooLong: (label: string, max: number) => `${label} is longer than ${max} characters.`,
	headerBrackets: (label: string) => `${label} holds "[" or "]", which break the file's first line.`,
	otherGameVersion: (version: string) =>
		`The mod is made for game version ${version}; this tool supports ${SUPPORTED_GAME_VERSION}.`
});
