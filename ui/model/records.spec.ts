import { describe, expect, it } from 'vitest';
import { findResearchByName, NEW_RESEARCH_DEFAULTS, RESEARCH_READ_DEFAULTS, type ResearchEntry } from './index';

const entry = (name: string, cost: number): ResearchEntry => ({ ...RESEARCH_READ_DEFAULTS, name, cost });

describe('findResearchByName', () => {
	const research = [entry('14 pin A', 1), entry('20 pin B', 2), entry('14 pin A', 3)];

	it.each([
		['an absent list', undefined, '14 pin A'],
		['an empty list', [], '14 pin A'],
		['a list without the name', research, '30 pin C'],
		['a name differing in letter case', research, '14 PIN a']
	])('finds nothing in %s', (_, list, name) => {
		expect(findResearchByName(list, name)).toBeUndefined();
	});

	it('gives the first entry of the name, with its position, as the stored entry itself', () => {
		const found = findResearchByName(research, '14 pin A');
		expect(found?.id).toBe(0);
		expect(found?.res).toBe(research[0]);
		expect(findResearchByName(research, '20 pin B')?.id).toBe(1);
	});
});

describe('NEW_RESEARCH_DEFAULTS', () => {
	it('starts from the package type and name part', () => {
		expect(NEW_RESEARCH_DEFAULTS('DIP', 'DIP')).toStrictEqual({
			name: 'DIP',
			tab: 'CPU',
			category: 'DIP',
			cost: 5000,
			resPoints: 100,
			xp: 100,
			year: 1970,
			res: 1,
			x: 0,
			reqRes: 1,
			y: 0
		});
	});

	it('gives a fresh entry each time', () => {
		const first = NEW_RESEARCH_DEFAULTS('Custom', 'Nova');
		first.x = 5;
		expect(NEW_RESEARCH_DEFAULTS('Custom', 'Nova').x).toBe(0);
	});
});
