/** One research item of the base game; fields mean what the `ResearchEntry` fields of the same names mean. */
export interface BaseResearch {
	readonly name: string;
	readonly tab: string;
	readonly category: string;
	readonly cost: number;
	readonly resPoints: number;
	readonly xp: number;
	readonly year: number;
	readonly x: number;
	readonly y: number;
}

/** The tab of the research tree that holds the CPU packages: the one the tool draws and compares names with. */
export const CPU_TAB = 'CPU';

type Row = readonly [
	name: string,
	tab: string,
	category: string,
	cost: number,
	resPoints: number,
	xp: number,
	year: number,
	x: number,
	y: number
];

// The game's research items in drawing order, as of SUPPORTED_GAME_VERSION.
const ROWS: readonly Row[] = [
	['CPU Development', 'CPU', 'CPU', 5000, 100, 0, 1968, 1, 2],
	['14 pin DIP', 'CPU', 'DIP', 5000, 20, 0, 1964, 2.2, 0],
	['200kHz max clock speed', 'CPU', 'Clock', 5000, 20, 0, 1967, 2.2, 0],
	['400kHz max clock speed', 'CPU', 'Clock', 3000, 60, 0, 1968, 3.4, 0],
	['18 pin DIP', 'CPU', 'DIP', 7200, 76, 0, 1969, 3.4, 0],
	['750kHz max clock speed', 'CPU', 'Clock', 10000, 70, 20, 1969, 4.7, 0],
	['10 µm process', 'Tech', 'Tech', 5000, 100, 0, 1970, 1, 0],
	['24 pin DIP', 'CPU', 'DIP', 13000, 90, 20, 1970, 4.6, 0],
	['900kHz max clock speed', 'CPU', 'Clock', 12000, 90, 46, 1971, 6.4, 0],
	['32 pin DIP', 'CPU', 'DIP', 16500, 110, 77, 1971, 6.5, 0],
	['1.5MHz max clock speed', 'CPU', 'Clock', 16000, 120, 96, 1972, 9.2, 0],
	['48 pin DIP', 'CPU', 'DIP', 22000, 140, 110, 1972, 8.1, 0],
	['6 µm process', 'Tech', 'Tech', 10000, 240, 110, 1973, 2.5, 0],
	['24 pin PLCC', 'CPU', 'PLCC', 35000, 200, 180, 1973, 8.1, 0],
	['2.5MHz max clock speed', 'CPU', 'Clock', 23000, 160, 145, 1974, 11, 0],
	['32 pin PLCC', 'CPU', 'PLCC', 35000, 140, 200, 1974, 9.4, 0],
	['3 µm process', 'Tech', 'Tech', 18000, 300, 260, 1975, 4, 0],
	['48 pin PLCC', 'CPU', 'PLCC', 35000, 155, 210, 1975, 10.8, 0],
	['56 pin DIP', 'CPU', 'DIP', 26000, 155, 150, 1975, 10, 0],
	['64 pin DIP', 'CPU', 'DIP', 29000, 175, 190, 1975, 11.5, 0],
	['4MHz max clock speed', 'CPU', 'Clock', 30000, 205, 210, 1976, 12.6, 0],
	['56 pin PLCC', 'CPU', 'PLCC', 36000, 175, 235, 1976, 12.2, 0],
	['6.5MHz max clock speed', 'CPU', 'Clock', 40000, 255, 270, 1977, 14, 0],
	['64 pin PLCC', 'CPU', 'PLCC', 38000, 205, 260, 1977, 13.6, 0],
	['72 pin DIP', 'CPU', 'DIP', 33000, 200, 220, 1977, 13, 0],
	['9MHz max clock speed', 'CPU', 'Clock', 52000, 295, 310, 1977, 15.9, 0],
	['72 pin PLCC', 'CPU', 'PLCC', 43000, 230, 287, 1977, 15.1, 0],
	['84 pin PLCC', 'CPU', 'PLCC', 48000, 240, 315, 1978, 16.7, 0],
	['12MHz max clock speed', 'CPU', 'Clock', 64000, 345, 375, 1979, 17.6, 0],
	['48 pin PGA', 'CPU', 'PGA', 90000, 280, 430, 1979, 16.7, 0],
	['60 pin PGA', 'CPU', 'PGA', 130000, 200, 440, 1979, 18.1, 0],
	['96 pin PLCC', 'CPU', 'PLCC', 51000, 250, 345, 1979, 18.6, 0],
	['78 pin PGA', 'CPU', 'PGA', 145000, 210, 490, 1980, 19.5, 0],
	['116 pin PLCC', 'CPU', 'PLCC', 58000, 262, 400, 1980, 20.2, 0],
	['1.5 µm process', 'Tech', 'Tech', 40000, 380, 420, 1981, 5.5, 0],
	['15MHz max clock speed', 'CPU', 'Clock', 80000, 380, 480, 1981, 19.2, 0],
	['96 pin PGA', 'CPU', 'PGA', 150000, 250, 505, 1981, 21, 0],
	['136 pin PLCC', 'CPU', 'PLCC', 66000, 270, 440, 1982, 21.8, 0],
	['112 pin PGA', 'CPU', 'PGA', 150000, 275, 560, 1982, 22.6, 0],
	['136 pin PGA', 'CPU', 'PGA', 150000, 300, 580, 1982, 24.2, 0],
	['20MHz max clock speed', 'CPU', 'Clock', 105000, 425, 530, 1983, 21.2, 0],
	['1 µm process', 'Tech', 'Tech', 60000, 440, 510, 1983, 7, 0],
	['156 pin PLCC', 'CPU', 'PLCC', 75000, 290, 500, 1983, 23.3, 0],
	['25MHz max clock speed', 'CPU', 'Clock', 125000, 460, 580, 1984, 22.9, 0],
	['152 pin PGA', 'CPU', 'PGA', 125000, 330, 630, 1984, 25.7, 0],
	['182 pin PLCC', 'CPU', 'PLCC', 80000, 305, 570, 1985, 24.9, 0],
	['176 pin PGA', 'CPU', 'PGA', 129000, 355, 660, 1985, 27.3, 0],
	['800 nm process', 'Tech', 'Tech', 104000, 496, 650, 1986, 8.5, 0],
	['30MHz max clock speed', 'CPU', 'Clock', 150000, 485, 700, 1986, 24.4, 0],
	['208 pin PLCC', 'CPU', 'PLCC', 85000, 328, 615, 1986, 26.6, 0],
	['200 pin PGA', 'CPU', 'PGA', 135000, 375, 700, 1986, 28.9, 0],
	['240 pin PLCC', 'CPU', 'PLCC', 91000, 350, 680, 1987, 28.2, 0],
	['224 pin PGA', 'CPU', 'PGA', 144000, 400, 730, 1987, 30.4, 0],
	['35MHz max clock speed', 'CPU', 'Clock', 195000, 490, 780, 1987, 25.8, 0],
	['248 pin PGA', 'CPU', 'PGA', 160000, 425, 780, 1988, 31.9, 0],
	['40MHz max clock speed', 'CPU', 'Clock', 212000, 500, 810, 1989, 26.8, 0],
	['48MHz max clock speed', 'CPU', 'Clock', 225000, 510, 840, 1989, 28, 0],
	['600 nm process', 'Tech', 'Tech', 140000, 560, 760, 1990, 10, 0],
	['282 pin PGA', 'CPU', 'PGA', 162800, 450, 830, 1990, 33.5, 0],
	['60MHz max clock speed', 'CPU', 'Clock', 250000, 555, 866, 1991, 29.4, 0],
	['320 pin PGA', 'CPU', 'PGA', 175000, 480, 885, 1992, 35, 0],
	['350 nm process', 'Tech', 'Tech', 170000, 580, 900, 1993, 11.5, 0],
	['70MHz max clock speed', 'CPU', 'Clock', 277000, 590, 920, 1993, 31.2, 0],
	['380 pin PGA', 'CPU', 'PGA', 181000, 500, 930, 1994, 36.4, 0],
	['95MHz max clock speed', 'CPU', 'Clock', 294000, 630, 955, 1994, 32.7, 0],
	['130MHz max clock speed', 'CPU', 'Clock', 312000, 675, 1040, 1995, 34.5, 0],
	['250 nm process', 'Tech', 'Tech', 200000, 620, 1010, 1996, 13, 0],
	['456 pin PGA', 'CPU', 'PGA', 170000, 520, 977, 1996, 38, 0],
	['210MHz max clock speed', 'CPU', 'Clock', 333000, 705, 1060, 1996, 36.2, 0],
	['335MHz max clock speed', 'CPU', 'Clock', 349000, 750, 1090, 1997, 37.9, 0],
	['Experimental dual-core', 'CPU', 'Core', 500000, 800, 1090, 1998, 39, 0],
	['544 pin PGA', 'CPU', 'PGA', 173000, 510, 1010, 1998, 39.8, 0],
	['486MHz max clock speed', 'CPU', 'Clock', 380000, 795, 1116, 1998, 39.7, 0],
	['180 nm process', 'Tech', 'Tech', 222000, 680, 1078, 1999, 14.5, 0],
	['618 pin PGA', 'CPU', 'PGA', 180000, 515, 1044, 1999, 41.7, 0],
	['760MHz max clock speed', 'CPU', 'Clock', 415000, 850, 1200, 1999, 41.5, 0],
	['Basic dual-core', 'CPU', 'Core', 430000, 900, 1160, 2000, 42.1, 0],
	['1.1GHz max clock speed', 'CPU', 'Clock', 440000, 910, 1230, 2000, 43.5, 0],
	['1.4GHz max clock speed', 'CPU', 'Clock', 520000, 920, 1290, 2000, 45.2, 0],
	['130 nm process', 'Tech', 'Tech', 260000, 780, 1190, 2001, 16, 0],
	['1.8GHz max clock speed', 'CPU', 'Clock', 310000, 910, 1320, 2001, 46.9, 0],
	['754 pin PGA', 'CPU', 'PGA', 190000, 525, 1090, 2001, 44.2, 0],
	['Dual-core', 'CPU', 'Core', 520000, 1050, 1440, 2002, 46.6, 0],
	['2.1GHz max clock speed', 'CPU', 'Clock', 300000, 920, 1340, 2002, 48.5, 0],
	['870 pin PGA', 'CPU', 'PGA', 197000, 542, 1114, 2002, 47, 0],
	['2.5GHz max clock speed', 'CPU', 'Clock', 700000, 920, 1365, 2002, 50, 0],
	['90 nm process', 'Tech', 'Tech', 290000, 895, 1300, 2003, 17.5, 0],
	['2.7GHz max clock speed', 'CPU', 'Clock', 320000, 930, 1406, 2003, 51.8, 0],
	['3GHz max clock speed', 'CPU', 'Clock', 250000, 950, 1420, 2003, 53.2, 0],
	['940 pin PGA', 'CPU', 'PGA', 207000, 555, 1220, 2004, 50, 0],
	['3.4GHz max clock speed', 'CPU', 'Clock', 340000, 990, 1456, 2004, 54.8, 0],
	['65 nm process', 'Tech', 'Tech', 322000, 955, 1434, 2005, 19, 0],
	['1086 pin PGA', 'CPU', 'PGA', 250000, 570, 1284, 2005, 55, 0],
	['3.8GHz max clock speed', 'CPU', 'Clock', 390000, 1010, 1480, 2005, 56.5, 0],
	['Triple-core', 'CPU', 'Core', 900000, 1070, 1500, 2005, 57, 0],
	['4GHz max clock speed', 'CPU', 'Clock', 442000, 1040, 1540, 2006, 58.2, 0],
	['1207 pin PGA', 'CPU', 'PGA', 275000, 586, 1340, 2006, 58, 0],
	['Quad-core', 'CPU', 'Core', 700000, 1030, 1637, 2006, 60.4, 0],
	['45 nm process', 'Tech', 'Tech', 380000, 1010, 1600, 2007, 20.5, 0],
	['1366 pin PGA', 'CPU', 'PGA', 300000, 600, 1400, 2007, 60, 0],
	['Multi-core enhancement', 'Tech', 'Core Tech', 885000, 900, 1800, 2008, 21.5, 2],
];

/** The base game's research items, in drawing order; read-only. */
export const BaseResearchCatalogue: readonly BaseResearch[] = Object.freeze(
	ROWS.map(([name, tab, category, cost, resPoints, xp, year, x, y]) =>
		Object.freeze({ name, tab, category, cost, resPoints, xp, year, x, y })
	)
);

const namesOfCatalogues = new WeakMap<readonly BaseResearch[], ReadonlySet<string>>();

/** The names of a catalogue's packages: its research items of the CPU tab. Found once per
 *  catalogue: the mod check asks on every change. */
export function packageNamesOf(catalogue: readonly BaseResearch[]): ReadonlySet<string> {
	let names = namesOfCatalogues.get(catalogue);
	if (!names) {
		names = new Set(catalogue.filter((item) => item.tab === CPU_TAB).map((item) => item.name));
		namesOfCatalogues.set(catalogue, names);
	}
	return names;
}

const BASE_PACKAGE_NAMES = packageNamesOf(BaseResearchCatalogue);

/** Whether the base game has a package of this name: a research item of its CPU tab (exact,
 *  case-sensitive). */
export function isBasePackageName(name: string): boolean {
	return BASE_PACKAGE_NAMES.has(name);
}
