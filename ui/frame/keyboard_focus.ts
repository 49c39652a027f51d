// Moving the focus for the user, as a keyboard user needs it, without changing what a mouse user
// sees: a focused control draws its focus look (a brighter fill), which a mouse user never asked
// for. The root frame notes, for the whole page, whether the last press came from the pointer.

let pointerPressedLast = false;

/** Installed by the root frame on the whole document, capturing. */
export function noteInputKind(event: Event): void {
	pointerPressedLast = event.type === 'pointerdown';
}

/** Focuses `element` unless the user is working with the pointer; true if it did. */
export function focusForKeyboard(element: HTMLElement | null | undefined, options?: FocusOptions): boolean {
	if (!element || pointerPressedLast) return false;
	element.focus(options);
	return true;
}
