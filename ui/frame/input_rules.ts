// Rules that hold on every screen, installed once on the whole document by the root frame.
// They only cancel the web view's own reaction; the events still reach the screens, except while
// the page takes no input.

/** No context menu opens anywhere, text fields included. */
export function cancelContextMenu(event: Event): void {
	event.preventDefault();
}

/** Function keys other than F3 lose their default action (F5 would reload and lose the mod). */
export function cancelFunctionKeyDefault(event: KeyboardEvent): void {
	if (/^F[1-9][0-9]*$/.test(event.key) && event.key !== 'F3') event.preventDefault();
}

/** While the page takes no input (the window waits for a save to close): a key, a press, a click
 *  or typed text does nothing and reaches no screen. The focus stays where it is, so that a
 *  message shown meanwhile still takes it. */
export function takeNoInput(event: Event): void {
	event.preventDefault();
	event.stopImmediatePropagation();
}

const EVERY_CLICK_ATTRIBUTE = 'data-every-click';

/** Spread on a control on which every click acts, the second of a double click too: one whose
 *  click moves nothing under the pointer, such as a column head that flips the sort. */
export const EVERY_CLICK_ACTS = Object.freeze({ [EVERY_CLICK_ATTRIBUTE]: '' });

/** The second click of a double click does nothing, but on controls marked `EVERY_CLICK_ACTS`:
 *  the first one may have moved something else under the pointer (the next row's bin, after a
 *  deletion). */
export function cancelRepeatedClick(event: MouseEvent): void {
	if (event.detail <= 1) return;
	if (event.target instanceof Element && event.target.closest(`[${EVERY_CLICK_ATTRIBUTE}]`)) return;
	event.preventDefault();
	event.stopImmediatePropagation();
}
