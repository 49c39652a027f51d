// Keyboard shortcuts: screens declare theirs, this module decides whether a key press is one.
// Keys are written as `aria-keyshortcuts` names them ("Control+S", "Escape"), so that the same
// text marks the control for screen readers and matches the key.

export interface Shortcut {
	/** Modifiers then the key, joined by "+": "Control+S", "Escape"; alternatives apart by a space. */
	keys: string;
	run: () => void;
	/** Also from inside a text field; off where the field has its own use for the keys (Ctrl+Z undoes typing). */
	inTextField?: boolean;
	/** Off while the control it stands for is unavailable. */
	enabled?: boolean;
}

const MODIFIERS = { Control: 'ctrlKey', Shift: 'shiftKey', Alt: 'altKey', Meta: 'metaKey' } as const;
type Modifier = keyof typeof MODIFIERS;

/** How a desktop menu or tooltip writes the keys: "Ctrl+S", "Esc". */
const LABELS: Record<string, string> = { Control: 'Ctrl', Escape: 'Esc' };

/** Input types that take typed text; the others (check boxes, buttons) swallow no keys. */
const NON_TEXT_INPUTS = new Set(['checkbox', 'radio', 'button', 'submit', 'reset', 'range', 'color', 'file', 'image']);

/** A message box that blocks the screen until it is answered marks itself so. */
export const BLOCKING_MESSAGE = '[aria-modal="true"]';

function parse(keys: string): { modifiers: Set<string>; key: string } {
	const parts = keys.split('+');
	return { modifiers: new Set(parts.slice(0, -1)), key: parts[parts.length - 1] };
}

/** Whether the key press is exactly these keys (or one of the alternatives): the same key and no
 *  other modifier held. A letter also matches by its place on the keyboard when the layout types
 *  no Latin letter there. */
export function matchesKeys(event: KeyboardEvent, keys: string): boolean {
	return keys.split(' ').some((alternative) => matchesOne(event, alternative));
}

function matchesOne(event: KeyboardEvent, keys: string): boolean {
	const { modifiers, key } = parse(keys);
	for (const [name, flag] of Object.entries(MODIFIERS) as [Modifier, (typeof MODIFIERS)[Modifier]][]) {
		if (event[flag] !== modifiers.has(name)) return false;
	}
	if (event.key.toLowerCase() === key.toLowerCase()) return true;
	return /^[a-z]$/i.test(key) && !/^[a-z]$/i.test(event.key) && event.code === `Key${key.toUpperCase()}`;
}

/** The keys as a tooltip shows them. */
export function keysLabel(keys: string): string {
	return keys
		.split('+')
		.map((part) => LABELS[part] ?? part)
		.join('+');
}

export function isTextField(target: EventTarget | null): boolean {
	if (!(target instanceof HTMLElement)) return false;
	if (target instanceof HTMLInputElement) return !NON_TEXT_INPUTS.has(target.type);
	return target instanceof HTMLTextAreaElement || target.isContentEditable;
}

/**
 * A key handler for the window that runs the first declared shortcut the key press matches.
 * `declared` is asked on every key press, so that it reflects the screen's state at that moment.
 * Nothing fires for a key a control has already handled, a held key's repeats, or while a message
 * blocks the screen.
 */
export function shortcutHandler(declared: () => readonly Shortcut[]): (event: KeyboardEvent) => void {
	return (event) => {
		if (event.defaultPrevented || event.repeat || event.isComposing) return;
		if (document.querySelector(BLOCKING_MESSAGE)) return;
		const inTextField = isTextField(event.target);
		const shortcut = declared().find(
			(candidate) =>
				candidate.enabled !== false && (candidate.inTextField || !inTextField) && matchesKeys(event, candidate.keys)
		);
		if (!shortcut) return;
		event.preventDefault();
		shortcut.run();
	};
}

/** The attributes that show a control's shortcut: to screen readers, and in its tooltip (the
 *  control also needs the `tooltip` class). */
export function shortcutAttributes(keys: string): { 'aria-keyshortcuts': string; 'data-tooltip': string } {
	return { 'aria-keyshortcuts': keys, 'data-tooltip': keysLabel(keys) };
}

/** Closes a form as its cancel button does, or a view as its close button does. */
export const CLOSE_KEYS = 'Escape';
/** Confirms a form from any of its fields, as its confirm button does. */
export const CONFIRM_KEYS = 'Enter';
