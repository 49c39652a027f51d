// Moving the focus for the user, as a keyboard user needs it, without changing what a mouse user
// sees: a focused control draws its focus look (a brighter fill), which a mouse user never asked
// for. The root frame notes, for the whole page, whether the last press came from the pointer.

let pointerPressedLast = false;

/** Installed by the root frame on the whole document, capturing. */
export function noteInputKind(event: Event): void {
	pointerPressedLast = event.type === 'pointerdown';
}

/** The last press came from the keyboard: moving the focus for the user is wanted. */
export function keyboardInUse(): boolean {
	return !pointerPressedLast;
}

function inView(element: HTMLElement): boolean {
	const { top, bottom } = element.getBoundingClientRect();
	return bottom >= 0 && top <= window.innerHeight;
}

/** Focuses `element` unless the user is working with the pointer; true if it did. The page
 *  scrolls only when the element is out of view, to show it at `reveal`. */
export function focusForKeyboard(element: HTMLElement | null | undefined, reveal: ScrollLogicalPosition = 'nearest'): boolean {
	if (!element || !keyboardInUse()) return false;
	element.focus({ preventScroll: true });
	if (!inView(element)) element.scrollIntoView({ block: reveal });
	return true;
}
