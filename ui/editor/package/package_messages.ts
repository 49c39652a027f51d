// The refusals of the package editor, shown as markup in the notification overlay.
import { MAX_RESEARCH_X, MAX_RESEARCH_Y, PIN_COUNT_MAX, PIN_COUNT_MIN } from '../../model';

function positionLimit(axis: 'X' | 'Y', limit: number): string {
	return (
		`The maximum <strong>${axis} position</strong> in this version of Fabrikor is <strong>${limit}</strong>.` +
		'<br>No research beyond that point will show up in the game.'
	);
}

export const PACKAGE_MESSAGES = Object.freeze({
	xTooLarge: positionLimit('X', MAX_RESEARCH_X),
	yTooLarge: positionLimit('Y', MAX_RESEARCH_Y),
	pinCount: `Pin count must be between <strong>${PIN_COUNT_MIN}</strong> and <strong>${PIN_COUNT_MAX}</strong>!`,
	blankName: 'Package name must not be blank!',
	invalidName:
		'Package name is invalid!<br>It may only contain latin alphanumeric characters, () parentheses, and ' +
		"'!' '@' '#' '$' '%' '^' '&' '*' '-' '_' '=' '+' '.' ',' '?' '/' symbols.",
	duplicateInMod: 'A package with the same name already exists in this mod.',
	duplicateInBaseGame: 'A package with the same name already exists in the base game.'
});
