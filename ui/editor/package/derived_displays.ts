// The figures the package form shows beside its fields, recomputed on every change. Empty
// fields count as 0.
import { numberToText, type NumberField, type PackageEntry } from '../../model';

type Stats = Pick<PackageEntry, 'perf' | 'stab' | 'build'>;

function statsSum({ perf, stab, build }: Stats): number {
	return (perf ?? 0) + (stab ?? 0) + (build ?? 0);
}

/** The three stats added up, cut (not rounded) to two decimals. */
export function totalText(pckg: Stats): string {
	return numberToText(Math.floor(statsSum(pckg) * 100) / 100);
}

/** Stats per unit cost, rounded to two decimals; a unit cost of 0 gives Infinity or NaN. */
export function ratioText(pckg: Stats & Pick<PackageEntry, 'unit'>): string {
	return numberToText(Math.round((statsSum(pckg) / (pckg.unit ?? 0)) * 100) / 100);
}

const TOO_MUCH_KHZ = 1_000_000_000_000;
const GHZ_FROM_KHZ = 100_000;
const MHZ_BELOW_KHZ = 100_000_000;

/** A clock speed in kHz in GHz and MHz, each shown only in the range where it reads well. */
export function clockText(maxClock: NumberField): string {
	const khz = maxClock ?? 0;
	const parts: string[] = [];
	if (khz >= TOO_MUCH_KHZ) parts.push('TOO MUCH');
	else if (khz > GHZ_FROM_KHZ) parts.push(`${numberToText(Math.floor(khz / 10_000) / 100)} GHz`);
	if (khz < MHZ_BELOW_KHZ) parts.push(`${numberToText(Math.floor(khz / 10) / 100)} MHz`);
	return parts.join(' ');
}
