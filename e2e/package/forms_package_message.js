// path: /
// A refused confirmation: the X position message over the blocked form, whose inputs are hidden
// and whose controls are disabled. The position checks come first, so a too-low max clock is
// not yet repaired.
const file = await writeModFile('in.fkmod', [
	modHeader({ author: 'Tester', name: 'Form mod', version: '1.0' }),
	DASHES,
	'Packages{',
	'16 pin DIP|1000|5|10|1|1|1|0|5000|0|DIP14;}'
]);
await loadFromMenu(file);
click(await waitFor('.package-item'));
// The file gives the package no research entry: the form offers the default one.
await waitFor('.research-fieldset');
const fieldOf = packageField;
typeInto(fieldOf('X position'), '110.5');
typeInto(fieldOf('Max clock'), '150');
click('.package-form button[aria-label="Confirm"]');

const message = await waitFor('.notification p');
assert(message.innerHTML.replace(/<!---->/g, '') ===
	'The maximum <strong>X position</strong> in this version of Fabrikor is <strong>110</strong>.<br>No research beyond that point will show up in the game.',
	`message ${message.innerHTML}`);
const form = $('.package-form');
assert(form.classList.contains('notif-visible'), 'blocked');
assert($$('.package-form input').every((input) => getComputedStyle(input).visibility === 'hidden'), 'inputs hidden');
assert($$('.package-form select, .package-form button').every((control) => control.matches(':disabled')), 'controls disabled');
const backgrounds = $$('.package-form select').map((select) => getComputedStyle(select).backgroundColor);
assert(backgrounds.every((colour) => colour === 'rgb(193, 193, 193)'), `disabled selects are grey, got ${backgrounds}`);
assert(fieldOf('Max clock').value === '150', 'the max clock is repaired only after the position checks');
await painted();
