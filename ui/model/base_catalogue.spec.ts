import { describe, expect, it } from 'vitest';
import { BaseResearchCatalogue, choosePackageImage, PACKAGE_IMAGES, parsePackageName } from './index';

const count = (tab: string, category?: string) =>
	BaseResearchCatalogue.filter((row) => row.tab === tab && (category === undefined || row.category === category)).length;

// The game's research items as the game lists them, one line per row:
// # | name | tab | category | cost | resPoints | xp | year | x | y
const GAME_TABLE = [
	'1 | CPU Development | CPU | CPU | 5000 | 100 | 0 | 1968 | 1 | 2',
	'2 | 14 pin DIP | CPU | DIP | 5000 | 20 | 0 | 1964 | 2.2 | 0',
	'3 | 200kHz max clock speed | CPU | Clock | 5000 | 20 | 0 | 1967 | 2.2 | 0',
	'4 | 400kHz max clock speed | CPU | Clock | 3000 | 60 | 0 | 1968 | 3.4 | 0',
	'5 | 18 pin DIP | CPU | DIP | 7200 | 76 | 0 | 1969 | 3.4 | 0',
	'6 | 750kHz max clock speed | CPU | Clock | 10000 | 70 | 20 | 1969 | 4.7 | 0',
	'7 | 10 µm process | Tech | Tech | 5000 | 100 | 0 | 1970 | 1 | 0',
	'8 | 24 pin DIP | CPU | DIP | 13000 | 90 | 20 | 1970 | 4.6 | 0',
	'9 | 900kHz max clock speed | CPU | Clock | 12000 | 90 | 46 | 1971 | 6.4 | 0',
	'10 | 32 pin DIP | CPU | DIP | 16500 | 110 | 77 | 1971 | 6.5 | 0',
	'11 | 1.5MHz max clock speed | CPU | Clock | 16000 | 120 | 96 | 1972 | 9.2 | 0',
	'12 | 48 pin DIP | CPU | DIP | 22000 | 140 | 110 | 1972 | 8.1 | 0',
	'13 | 6 µm process | Tech | Tech | 10000 | 240 | 110 | 1973 | 2.5 | 0',
	'14 | 24 pin PLCC | CPU | PLCC | 35000 | 200 | 180 | 1973 | 8.1 | 0',
	'15 | 2.5MHz max clock speed | CPU | Clock | 23000 | 160 | 145 | 1974 | 11 | 0',
	'16 | 32 pin PLCC | CPU | PLCC | 35000 | 140 | 200 | 1974 | 9.4 | 0',
	'17 | 3 µm process | Tech | Tech | 18000 | 300 | 260 | 1975 | 4 | 0',
	'18 | 48 pin PLCC | CPU | PLCC | 35000 | 155 | 210 | 1975 | 10.8 | 0',
	'19 | 56 pin DIP | CPU | DIP | 26000 | 155 | 150 | 1975 | 10 | 0',
	'20 | 64 pin DIP | CPU | DIP | 29000 | 175 | 190 | 1975 | 11.5 | 0',
	'21 | 4MHz max clock speed | CPU | Clock | 30000 | 205 | 210 | 1976 | 12.6 | 0',
	'22 | 56 pin PLCC | CPU | PLCC | 36000 | 175 | 235 | 1976 | 12.2 | 0',
	'23 | 6.5MHz max clock speed | CPU | Clock | 40000 | 255 | 270 | 1977 | 14 | 0',
	'24 | 64 pin PLCC | CPU | PLCC | 38000 | 205 | 260 | 1977 | 13.6 | 0',
	'25 | 72 pin DIP | CPU | DIP | 33000 | 200 | 220 | 1977 | 13 | 0',
	'26 | 9MHz max clock speed | CPU | Clock | 52000 | 295 | 310 | 1977 | 15.9 | 0',
	'27 | 72 pin PLCC | CPU | PLCC | 43000 | 230 | 287 | 1977 | 15.1 | 0',
	'28 | 84 pin PLCC | CPU | PLCC | 48000 | 240 | 315 | 1978 | 16.7 | 0',
	'29 | 12MHz max clock speed | CPU | Clock | 64000 | 345 | 375 | 1979 | 17.6 | 0',
	'30 | 48 pin PGA | CPU | PGA | 90000 | 280 | 430 | 1979 | 16.7 | 0',
	'31 | 60 pin PGA | CPU | PGA | 130000 | 200 | 440 | 1979 | 18.1 | 0',
	'32 | 96 pin PLCC | CPU | PLCC | 51000 | 250 | 345 | 1979 | 18.6 | 0',
	'33 | 78 pin PGA | CPU | PGA | 145000 | 210 | 490 | 1980 | 19.5 | 0',
	'34 | 116 pin PLCC | CPU | PLCC | 58000 | 262 | 400 | 1980 | 20.2 | 0',
	'35 | 1.5 µm process | Tech | Tech | 40000 | 380 | 420 | 1981 | 5.5 | 0',
	'36 | 15MHz max clock speed | CPU | Clock | 80000 | 380 | 480 | 1981 | 19.2 | 0',
	'37 | 96 pin PGA | CPU | PGA | 150000 | 250 | 505 | 1981 | 21 | 0',
	'38 | 136 pin PLCC | CPU | PLCC | 66000 | 270 | 440 | 1982 | 21.8 | 0',
	'39 | 112 pin PGA | CPU | PGA | 150000 | 275 | 560 | 1982 | 22.6 | 0',
	'40 | 136 pin PGA | CPU | PGA | 150000 | 300 | 580 | 1982 | 24.2 | 0',
	'41 | 20MHz max clock speed | CPU | Clock | 105000 | 425 | 530 | 1983 | 21.2 | 0',
	'42 | 1 µm process | Tech | Tech | 60000 | 440 | 510 | 1983 | 7 | 0',
	'43 | 156 pin PLCC | CPU | PLCC | 75000 | 290 | 500 | 1983 | 23.3 | 0',
	'44 | 25MHz max clock speed | CPU | Clock | 125000 | 460 | 580 | 1984 | 22.9 | 0',
	'45 | 152 pin PGA | CPU | PGA | 125000 | 330 | 630 | 1984 | 25.7 | 0',
	'46 | 182 pin PLCC | CPU | PLCC | 80000 | 305 | 570 | 1985 | 24.9 | 0',
	'47 | 176 pin PGA | CPU | PGA | 129000 | 355 | 660 | 1985 | 27.3 | 0',
	'48 | 800 nm process | Tech | Tech | 104000 | 496 | 650 | 1986 | 8.5 | 0',
	'49 | 30MHz max clock speed | CPU | Clock | 150000 | 485 | 700 | 1986 | 24.4 | 0',
	'50 | 208 pin PLCC | CPU | PLCC | 85000 | 328 | 615 | 1986 | 26.6 | 0',
	'51 | 200 pin PGA | CPU | PGA | 135000 | 375 | 700 | 1986 | 28.9 | 0',
	'52 | 240 pin PLCC | CPU | PLCC | 91000 | 350 | 680 | 1987 | 28.2 | 0',
	'53 | 224 pin PGA | CPU | PGA | 144000 | 400 | 730 | 1987 | 30.4 | 0',
	'54 | 35MHz max clock speed | CPU | Clock | 195000 | 490 | 780 | 1987 | 25.8 | 0',
	'55 | 248 pin PGA | CPU | PGA | 160000 | 425 | 780 | 1988 | 31.9 | 0',
	'56 | 40MHz max clock speed | CPU | Clock | 212000 | 500 | 810 | 1989 | 26.8 | 0',
	'57 | 48MHz max clock speed | CPU | Clock | 225000 | 510 | 840 | 1989 | 28 | 0',
	'58 | 600 nm process | Tech | Tech | 140000 | 560 | 760 | 1990 | 10 | 0',
	'59 | 282 pin PGA | CPU | PGA | 162800 | 450 | 830 | 1990 | 33.5 | 0',
	'60 | 60MHz max clock speed | CPU | Clock | 250000 | 555 | 866 | 1991 | 29.4 | 0',
	'61 | 320 pin PGA | CPU | PGA | 175000 | 480 | 885 | 1992 | 35 | 0',
	'62 | 350 nm process | Tech | Tech | 170000 | 580 | 900 | 1993 | 11.5 | 0',
	'63 | 70MHz max clock speed | CPU | Clock | 277000 | 590 | 920 | 1993 | 31.2 | 0',
	'64 | 380 pin PGA | CPU | PGA | 181000 | 500 | 930 | 1994 | 36.4 | 0',
	'65 | 95MHz max clock speed | CPU | Clock | 294000 | 630 | 955 | 1994 | 32.7 | 0',
	'66 | 130MHz max clock speed | CPU | Clock | 312000 | 675 | 1040 | 1995 | 34.5 | 0',
	'67 | 250 nm process | Tech | Tech | 200000 | 620 | 1010 | 1996 | 13 | 0',
	'68 | 456 pin PGA | CPU | PGA | 170000 | 520 | 977 | 1996 | 38 | 0',
	'69 | 210MHz max clock speed | CPU | Clock | 333000 | 705 | 1060 | 1996 | 36.2 | 0',
	'70 | 335MHz max clock speed | CPU | Clock | 349000 | 750 | 1090 | 1997 | 37.9 | 0',
	'71 | Experimental dual-core | CPU | Core | 500000 | 800 | 1090 | 1998 | 39 | 0',
	'72 | 544 pin PGA | CPU | PGA | 173000 | 510 | 1010 | 1998 | 39.8 | 0',
	'73 | 486MHz max clock speed | CPU | Clock | 380000 | 795 | 1116 | 1998 | 39.7 | 0',
	'74 | 180 nm process | Tech | Tech | 222000 | 680 | 1078 | 1999 | 14.5 | 0',
	'75 | 618 pin PGA | CPU | PGA | 180000 | 515 | 1044 | 1999 | 41.7 | 0',
	'76 | 760MHz max clock speed | CPU | Clock | 415000 | 850 | 1200 | 1999 | 41.5 | 0',
	'77 | Basic dual-core | CPU | Core | 430000 | 900 | 1160 | 2000 | 42.1 | 0',
	'78 | 1.1GHz max clock speed | CPU | Clock | 440000 | 910 | 1230 | 2000 | 43.5 | 0',
	'79 | 1.4GHz max clock speed | CPU | Clock | 520000 | 920 | 1290 | 2000 | 45.2 | 0',
	'80 | 130 nm process | Tech | Tech | 260000 | 780 | 1190 | 2001 | 16 | 0',
	'81 | 1.8GHz max clock speed | CPU | Clock | 310000 | 910 | 1320 | 2001 | 46.9 | 0',
	'82 | 754 pin PGA | CPU | PGA | 190000 | 525 | 1090 | 2001 | 44.2 | 0',
	'83 | Dual-core | CPU | Core | 520000 | 1050 | 1440 | 2002 | 46.6 | 0',
	'84 | 2.1GHz max clock speed | CPU | Clock | 300000 | 920 | 1340 | 2002 | 48.5 | 0',
	'85 | 870 pin PGA | CPU | PGA | 197000 | 542 | 1114 | 2002 | 47 | 0',
	'86 | 2.5GHz max clock speed | CPU | Clock | 700000 | 920 | 1365 | 2002 | 50 | 0',
	'87 | 90 nm process | Tech | Tech | 290000 | 895 | 1300 | 2003 | 17.5 | 0',
	'88 | 2.7GHz max clock speed | CPU | Clock | 320000 | 930 | 1406 | 2003 | 51.8 | 0',
	'89 | 3GHz max clock speed | CPU | Clock | 250000 | 950 | 1420 | 2003 | 53.2 | 0',
	'90 | 940 pin PGA | CPU | PGA | 207000 | 555 | 1220 | 2004 | 50 | 0',
	'91 | 3.4GHz max clock speed | CPU | Clock | 340000 | 990 | 1456 | 2004 | 54.8 | 0',
	'92 | 65 nm process | Tech | Tech | 322000 | 955 | 1434 | 2005 | 19 | 0',
	'93 | 1086 pin PGA | CPU | PGA | 250000 | 570 | 1284 | 2005 | 55 | 0',
	'94 | 3.8GHz max clock speed | CPU | Clock | 390000 | 1010 | 1480 | 2005 | 56.5 | 0',
	'95 | Triple-core | CPU | Core | 900000 | 1070 | 1500 | 2005 | 57 | 0',
	'96 | 4GHz max clock speed | CPU | Clock | 442000 | 1040 | 1540 | 2006 | 58.2 | 0',
	'97 | 1207 pin PGA | CPU | PGA | 275000 | 586 | 1340 | 2006 | 58 | 0',
	'98 | Quad-core | CPU | Core | 700000 | 1030 | 1637 | 2006 | 60.4 | 0',
	'99 | 45 nm process | Tech | Tech | 380000 | 1010 | 1600 | 2007 | 20.5 | 0',
	'100 | 1366 pin PGA | CPU | PGA | 300000 | 600 | 1400 | 2007 | 60 | 0',
	'101 | Multi-core enhancement | Tech | Core Tech | 885000 | 900 | 1800 | 2008 | 21.5 | 2'
];

describe('BaseResearchCatalogue', () => {
	it.each([
		['CPU', undefined, 86],
		['CPU', 'CPU', 1],
		['CPU', 'DIP', 8],
		['CPU', 'Clock', 35],
		['CPU', 'PLCC', 14],
		['CPU', 'PGA', 23],
		['CPU', 'Core', 5],
		['Tech', undefined, 15],
		['Tech', 'Tech', 14],
		['Tech', 'Core Tech', 1]
	])('holds rows of tab %s and category %s: %i', (tab, category, rows) => {
		expect(count(tab, category)).toBe(rows);
	});

	it('holds the game\'s rows in order, every field as the game has it', () => {
		const fields = ['name', 'tab', 'category', 'cost', 'resPoints', 'xp', 'year', 'x', 'y'] as const;
		const table = BaseResearchCatalogue.map((row, index) => [index + 1, ...fields.map((field) => row[field])].join(' | '));
		expect(table).toStrictEqual(GAME_TABLE);
		const keys = new Set(BaseResearchCatalogue.map((row) => Object.keys(row).sort().join()));
		expect([...keys]).toStrictEqual([[...fields].sort().join()]);
	});

	it('holds its rows under unique names', () => {
		expect(new Set(BaseResearchCatalogue.map((row) => row.name)).size).toBe(BaseResearchCatalogue.length);
	});

	it('puts every row but two in the default row and gives x at most one decimal', () => {
		const raised = BaseResearchCatalogue.filter((row) => row.y !== 0).map((row) => row.name);
		expect(raised).toStrictEqual(['CPU Development', 'Multi-core enhancement']);
		expect(BaseResearchCatalogue.every((row) => Number.isInteger(row.x * 10))).toBe(true);
	});

	it('names packages so that they parse to their own category and a picture that exists', () => {
		const keys = PACKAGE_IMAGES.map((image) => image.key as string);
		for (const row of BaseResearchCatalogue.filter((r) => ['DIP', 'PLCC', 'PGA'].includes(r.category))) {
			const parts = parsePackageName(row.name);
			expect(parts?.packageType, row.name).toBe(row.category);
			expect(keys, row.name).toContain(choosePackageImage(parts!));
		}
	});

	it('names clock speeds with their unit and process rows with the micro sign', () => {
		const clocks = BaseResearchCatalogue.filter((row) => row.category === 'Clock');
		expect(clocks.every((row) => /^\d+(\.\d+)?[kMG]Hz max clock speed$/.test(row.name))).toBe(true);
		const micro = BaseResearchCatalogue.filter((row) => row.name.includes(' µm '));
		expect(micro.map((row) => row.name.codePointAt(row.name.indexOf('µ')))).toStrictEqual(
			Array(5).fill(0x00b5)
		);
	});

	it('cannot be changed', () => {
		expect(Object.isFrozen(BaseResearchCatalogue)).toBe(true);
		expect(BaseResearchCatalogue.every((row) => Object.isFrozen(row))).toBe(true);
	});
});
