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

/** The second click of a double click does nothing anywhere: the first one may have moved
 *  something else under the pointer (the next row's bin, after a deletion). */
export function cancelRepeatedClick(event: MouseEvent): void {
	if (event.detail > 1) {
		event.preventDefault();
		event.stopImmediatePropagation();
	}
}
