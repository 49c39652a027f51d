// A message that needs an answer blocks the page behind it: nothing there can be clicked, reached
// with Tab or read out while it is up. Everything but the message and the elements that hold it
// is made inert. Two messages up at once each hold what they blocked, so that the page comes back
// only when the last of them goes; an element inert for a reason of its own is left alone.

const holders = new Map<Element, number>();

/** Makes `element` inert for one more holder; false if it was inert already for another reason. */
function hold(element: Element): boolean {
	const held = holders.get(element);
	if (held === undefined && element.hasAttribute('inert')) return false;
	holders.set(element, (held ?? 0) + 1);
	element.setAttribute('inert', '');
	return true;
}

function release(element: Element): void {
	const held = holders.get(element) ?? 0;
	if (held > 1) {
		holders.set(element, held - 1);
		return;
	}
	holders.delete(element);
	element.removeAttribute('inert');
}

/** Blocks everything in the page but `layer` and its ancestors; the returned function lifts it.
 *  An attachment for the message's outermost element. */
export function blockBehind(layer: Element): () => void {
	const blocked: Element[] = [];
	for (let inside = layer; inside.parentElement && inside !== document.body; inside = inside.parentElement) {
		for (const sibling of inside.parentElement.children) {
			if (sibling !== inside && hold(sibling)) blocked.push(sibling);
		}
	}
	return () => blocked.forEach(release);
}
