// The title of one of the host's dialogs holds a name from the mod file. It must not pass for the
// dialog's own words or push the dialog's buttons off the screen, so it is kept to one short
// line, as the host itself keeps names from the page.

/** The longest title shown whole, in characters. */
const LONGEST_TITLE = 60;

// Characters that break the line, steer the terminal or the toolkit, or end the host's isolation
// of the name early.
function breaksOut(code: number): boolean {
	return code < 0x20 || (code >= 0x7f && code <= 0x9f) || code === 0x2028 || code === 0x2029 || (code >= 0x2066 && code <= 0x2069);
}

/** `text` on one line: breaking characters become spaces, and a text longer than 60 characters
 *  keeps its first 59 and "…". Characters are counted whole, not in UTF-16 units. */
export function dialogTitle(text: string): string {
	const characters = [...text].map((character) => (breaksOut(character.codePointAt(0) ?? 0) ? ' ' : character));
	if (characters.length <= LONGEST_TITLE) return characters.join('');
	return `${characters.slice(0, LONGEST_TITLE - 1).join('')}…`;
}
