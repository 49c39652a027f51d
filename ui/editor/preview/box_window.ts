// Which boxes of the preview are drawn: those near the drawing area's viewport. Every box has a
// worked-out place, so the others need not exist; one spacer at the far corner keeps the area
// scrolling as far as it would with every box there.
import { RD_BOX_OUTER_SIZE, RD_GRID_UNIT, type BoxPlace } from '../../model';

/** The part of the drawing area in view, in the boxes' coordinates (from its padding edge). */
export interface Viewport {
	left: number;
	top: number;
	width: number;
	height: number;
}

/**
 * The items whose box meets the viewport widened by one viewport on every side, in their own
 * (painting) order, so that scrolling by up to a screen shows boxes already drawn. A viewport of
 * no size (nothing laid out) cannot tell what is seen: then every item is drawn.
 */
export function itemsNear<T extends { place: BoxPlace }>(items: readonly T[], view: Viewport): readonly T[] {
	if (view.width <= 0 || view.height <= 0) return items;
	// A box reaches at most a grid unit right of and below its place.
	const left = view.left - view.width - RD_GRID_UNIT;
	const top = view.top - view.height - RD_GRID_UNIT;
	const right = view.left + 2 * view.width;
	const bottom = view.top + 2 * view.height;
	return items.filter(({ place }) => place.left > left && place.left < right && place.top > top && place.top < bottom);
}

/** Where the spacer stands in for the box reaching furthest right and the one reaching furthest
 *  down: a box's size at the greatest place in each direction. Nothing for no items. */
export function farCorner(items: readonly { place: BoxPlace }[]): { left: number; top: number; size: number } | undefined {
	if (items.length === 0) return undefined;
	let left = -Infinity;
	let top = -Infinity;
	for (const { place } of items) {
		left = Math.max(left, place.left);
		top = Math.max(top, place.top);
	}
	return { left, top, size: RD_BOX_OUTER_SIZE };
}
