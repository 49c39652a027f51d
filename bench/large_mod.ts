// The large mod the model's benchmarks work on: 10,000 packages, each with a research entry.
import type { Mod, PackageEntry, ResearchEntry } from '../ui/model/index';

export const ENTRIES = 10_000;

export function largeMod(): Mod {
	const packages: PackageEntry[] = [];
	const research: ResearchEntry[] = [];
	for (let i = 0; i < ENTRIES; i++) {
		const name = `${2 + (i % 9998)} pin P${i}`;
		packages.push({
			name,
			cost: 1000 + i * 0.25,
			time: i % 60,
			unit: 10.5 + i / 1000,
			perf: i * 0.01,
			stab: 1.5,
			build: 0.1 + 0.2,
			res: 0,
			maxClock: 5000 + i,
			maxCore: String(i % 6),
			img: 'PGAGold'
		});
		research.push({
			name,
			tab: 'CPU',
			category: 'Custom',
			cost: 150000 + i,
			resPoints: 400,
			xp: 900 + i,
			year: 1970 + (i % 40),
			res: 1,
			x: 1 + (i % 1100) / 10,
			reqRes: 1,
			y: i % 20
		});
	}
	return {
		meta: { author: 'Bench', name: 'Large mod', version: '1.0', gameVersion: '0.2.12', toolVersion: '1.0.0' },
		packages,
		research
	};
}
