// path: /
// While the settings form waits for the tool's version it takes no edits; an answer that arrives
// after Cancel is dropped and the mod's header stays as it was.
const file = await writeModFile('in.fkmod', [
	modHeader({ author: 'Tester', name: 'Old name', version: '1.0', toolVersion: '0.9.0' }),
	DASHES,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;}'
]);
await loadFromMenu(file);
click(await waitFor(() => buttonNamed('Mod settings', 'aside')));
await waitFor('form.form');
const fieldOf = settingsField;
typeInto(fieldOf('Mod name'), ' [New] name ');

const slowHost = holdHostAnswers();
click('form button[aria-label="Confirm"]');
await waitFor(() => slowHost.waiting() === 1);
await painted();
const inputs = ['Mod name', "Mod authors' names", 'Mod version'].map(fieldOf);
assert(inputs.every((input) => input.disabled), 'the fields take no edits');
assert(fieldOf('Mod name').value === 'New name', `cleaned at once: ${fieldOf('Mod name').value}`);
assert($('form button[aria-label="Confirm"]').disabled, 'no second confirmation');
// Typing into the disabled field reaches nothing.
fieldOf('Mod name').focus();
await pressKeys(['type', 'x']);
assert(fieldOf('Mod name').value === 'New name', `typed meanwhile: ${fieldOf('Mod name').value}`);

click('form button[aria-label="Cancel"]');
await waitFor(() => !$('form.form') && $('.package-item'));
slowHost.release();
await waitFor(requestsAnswered);
await painted();
assert($('h2').textContent === 'Old name[1.0]', `title ${$('h2').textContent}`);
assert(!$('aside button[aria-label="Save mod file (unsaved changes)"]'), 'nothing changed');
