// Texts are limited in UTF-16 code units, as the web view's fields count them; a cut never
// leaves half of a character that takes two units.

function isHighSurrogate(code: number): boolean {
	return code >= 0xd800 && code <= 0xdbff;
}

function isLowSurrogate(code: number): boolean {
	return code >= 0xdc00 && code <= 0xdfff;
}

/** The first `max` code units of `text`, one fewer when the cut would split a surrogate pair. */
export function cutToLength(text: string, max: number): string {
	if (text.length <= max) return text;
	const splitsPair = max > 0 && isHighSurrogate(text.charCodeAt(max - 1)) && isLowSurrogate(text.charCodeAt(max));
	return text.slice(0, splitsPair ? max - 1 : max);
}
