import { describe, expect, it } from 'vitest';
import { NEW_RESEARCH_DEFAULTS } from './index';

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
