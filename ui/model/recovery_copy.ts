// The recovery copy of a mod with unsaved changes: exactly the mod as held, with its name, when it
// was written and the file it came from. Its text is JSON, which has no way to say not-a-number,
// the infinities or -0: such a number is written as {"$number": "NaN"}, which no field of a
// record can otherwise hold, while an empty field stays null and an absent research list stays
// absent.
import type { Mod } from './types';

/** Marks the text as this program's recovery copy; the host checks it before offering one. */
export const RECOVERY_FORMAT = 'fk-mod-tool recovery copy';

export interface RecoveryCopy {
	mod: Mod;
	/** When it was written, in milliseconds since the epoch. */
	time: number;
	/** The file the mod was loaded from or last saved to, if any. */
	file: string | null;
}

interface SpecialNumber {
	$number: string;
}

type Field = string | number | null;
type FlatRecord = Record<string, Field>;

function isPlainNumber(value: number): boolean {
	return Number.isFinite(value) && !Object.is(value, -0);
}

// Most records hold plain values only, and go to JSON.stringify as they are. A plain loop over
// the keys: a long mod has some 200,000 fields to look at.
function encodeRecord(record: object): object {
	let encoded: Record<string, unknown> | undefined;
	for (const key in record) {
		const value: unknown = (record as Record<string, unknown>)[key];
		if (typeof value !== 'number' || isPlainNumber(value)) continue;
		const special: SpecialNumber = { $number: Object.is(value, -0) ? '-0' : String(value) };
		encoded = { ...(encoded ?? record), [key]: special };
	}
	return encoded ?? record;
}

/** The copy's text. */
export function writeRecoveryCopy({ mod, time, file }: RecoveryCopy): string {
	return JSON.stringify({
		format: RECOVERY_FORMAT,
		name: mod.meta.name,
		time,
		file,
		mod: {
			meta: encodeRecord(mod.meta),
			packages: mod.packages.map(encodeRecord),
			research: mod.research?.map(encodeRecord)
		}
	});
}

const SPECIAL_NUMBERS = new Set(['NaN', 'Infinity', '-Infinity', '-0']);

function decodeField(value: unknown): Field | undefined {
	if (value === null || typeof value === 'string' || typeof value === 'number') return value;
	if (typeof value !== 'object') return undefined;
	const text = (value as Partial<SpecialNumber>).$number;
	return typeof text === 'string' && SPECIAL_NUMBERS.has(text) ? Number(text) : undefined;
}

function decodeRecord(value: unknown): FlatRecord | undefined {
	if (typeof value !== 'object' || value === null || Array.isArray(value)) return undefined;
	const record: FlatRecord = {};
	for (const [key, field] of Object.entries(value)) {
		const decoded = decodeField(field);
		if (decoded === undefined) return undefined;
		record[key] = decoded;
	}
	return record;
}

function decodeRecords(value: unknown): FlatRecord[] | undefined {
	if (!Array.isArray(value)) return undefined;
	const records = value.map(decodeRecord);
	return records.every((record) => record !== undefined) ? records : undefined;
}

function decodeMod(value: Record<string, unknown>): Mod | undefined {
	const meta = decodeRecord(value.meta);
	const packages = decodeRecords(value.packages);
	const research = value.research === undefined ? undefined : decodeRecords(value.research);
	if (!meta || !packages || (value.research !== undefined && !research)) return undefined;
	// The page wrote these records from a Mod; the host only vouches for the copy's frame.
	const mod = { meta, packages } as unknown as Mod;
	if (research) mod.research = research as unknown as Mod['research'];
	return mod;
}

/** The copy in the text, or undefined when the text is no recovery copy. */
export function readRecoveryCopy(text: string): RecoveryCopy | undefined {
	let parsed: unknown;
	try {
		parsed = JSON.parse(text);
	} catch {
		return undefined;
	}
	if (typeof parsed !== 'object' || parsed === null) return undefined;
	const { format, time, file, mod } = parsed as Record<string, unknown>;
	if (format !== RECOVERY_FORMAT || typeof time !== 'number') return undefined;
	if (file !== null && typeof file !== 'string') return undefined;
	if (typeof mod !== 'object' || mod === null) return undefined;
	const decoded = decodeMod(mod as Record<string, unknown>);
	return decoded && { mod: decoded, time, file };
}
