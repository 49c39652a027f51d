export const MOD_NAME_MAX = 30;
export const MOD_AUTHOR_MAX = 24;
export const MOD_VERSION_MAX = 10;
export const SUPPORTED_GAME_VERSION = '0.2.12';
export const MAX_RESEARCH_X = 110;
export const MAX_RESEARCH_Y = 19;
export const PIN_COUNT_MIN = 2;
export const PIN_COUNT_MAX = 9999;
export const PACKAGE_NAME_PART_MAX = 10;
/** Longest package name the package editor stores. */
export const PACKAGE_NAME_MAX = 21;
/** Smallest `maxClock`, in kHz. */
export const MAX_CLOCK_MIN = 200;

/** The values of `maxCore` with the core configuration each one names, in list order. */
export const CORE_CONFIGURATIONS = Object.freeze([
	{ value: '0', label: 'Single-core' },
	{ value: '1', label: 'Experimental dual-core' },
	{ value: '2', label: 'Basic dual-core' },
	{ value: '3', label: 'Dual-core' },
	{ value: '4', label: 'Triple-core' },
	{ value: '5', label: 'Quad-core' }
] as const);
