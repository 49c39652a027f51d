import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { coveredBoxes } from './box_covers';
import { boxesCover, RD_GRID_UNIT } from './research_grid';

const box = (left: number, top: number) => ({ place: { left, top, gridRow: 0 } });
const anywhere = () => true;

describe('the covered boxes', () => {
	it('are found for the boxes asked about only, one each', () => {
		const [a, b, c, far] = [box(0, 0), box(50, 50), box(-80, 80), box(500, 0)];
		expect(coveredBoxes([a, b, c, far], (one) => one !== b)).toStrictEqual([b, undefined, a, undefined]);
	});

	it('are those a scan of every pair finds, wherever the boxes lie on the grid', () => {
		const coordinate = fc.oneof(
			fc.integer({ min: -4 * RD_GRID_UNIT, max: 4 * RD_GRID_UNIT }),
			fc.double({ min: -4 * RD_GRID_UNIT, max: 4 * RD_GRID_UNIT, noNaN: true })
		);
		const boxes = fc.array(fc.tuple(coordinate, coordinate).map(([left, top]) => box(left, top)), { maxLength: 40 });
		fc.assert(
			fc.property(boxes, (all) => {
				const covered = coveredBoxes(all, anywhere);
				all.forEach((one, index) => {
					const coversAny = all.some((other) => other !== one && boxesCover(one.place, other.place));
					const other = covered[index];
					expect(other !== undefined).toBe(coversAny);
					if (!other) return;
					expect(other).not.toBe(one);
					expect(boxesCover(one.place, other.place)).toBe(true);
				});
			})
		);
	});
});
