// The style sheet draws a tooltip's bubble over its element, starting at the element's left edge;
// near an edge of the window it would reach past it. As a tooltip is about to show (the pointer
// enters its element, or the keyboard focuses it), the bubble moves along the window's edge by as
// much as it would stick out, and opens below its element where there is no room above.

/** The least room between a bubble and the window's edge. */
const EDGE_ROOM = 4;

/** The bubble's box in the window, as the style sheet places it now; none while it is not drawn. */
function bubbleBox(tip: Element): DOMRect | undefined {
	const bubble = getComputedStyle(tip, '::before');
	if (bubble.content === 'none' || bubble.content === 'normal') return undefined;
	const shift = new DOMMatrixReadOnly(bubble.transform === 'none' ? undefined : bubble.transform);
	const place = tip.getBoundingClientRect();
	const width = parseFloat(bubble.width) + parseFloat(bubble.paddingLeft) + parseFloat(bubble.paddingRight);
	const height = parseFloat(bubble.height) + parseFloat(bubble.paddingTop) + parseFloat(bubble.paddingBottom);
	return new DOMRect(
		place.left + tip.clientLeft + parseFloat(bubble.left) + shift.e,
		place.top + tip.clientTop + parseFloat(bubble.top) + shift.f,
		width,
		height
	);
}

/** How far the bubble has to move sideways to stay inside the window, left of its scroll bar. */
function sidewaysNudge(box: DOMRect): number {
	const past = box.right - (document.documentElement.clientWidth - EDGE_ROOM);
	if (past > 0) return Math.max(-past, EDGE_ROOM - box.left);
	return box.left < EDGE_ROOM ? EDGE_ROOM - box.left : 0;
}

/** Places the bubble of the tooltip that an event's target belongs to, if any. */
export function placeTooltip(event: Event): void {
	const tip = event.target instanceof Element ? event.target.closest<HTMLElement>('.tooltip') : null;
	if (!tip) return;
	tip.style.removeProperty('--tooltip-nudge-x');
	delete tip.dataset.tooltipBelow;
	const box = bubbleBox(tip);
	if (!box) return;
	const nudge = sidewaysNudge(box);
	if (nudge !== 0) tip.style.setProperty('--tooltip-nudge-x', `${nudge}px`);
	if (box.top < EDGE_ROOM && !tip.classList.contains('tooltip-bottom')) tip.dataset.tooltipBelow = '';
}
