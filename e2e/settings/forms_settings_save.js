// path: /
// Enter in a settings field first presses "Set to 0.2.12" and leaves the form open; once the
// button is gone Enter confirms. The cleaned name and version then show in the editor's title,
// and the saved file's header holds them with the new game and tool versions.
const rest = [DASHES, 'Packages{', '20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;}'];
const file = await writeModFile('in.fkmod',
	['[Author: Tester][Name: Old name][Mod Version: 1.0][Supported Version: 0.2.11][Tool Version: 0.9.0]', ...rest]);
await loadFromMenu(file);
click(await waitFor('.notification button'));
const settings = await waitFor(() => buttonNamed('Mod settings', 'aside'));
click(settings);

const form = await waitFor('form.form');
const fieldOf = settingsField;
const press = (field, key) => {
	field.focus();
	return pressKeys(['key', key]);
};
typeInto(fieldOf('Mod name'), '  [Chip] Works ');
typeInto(fieldOf('Mod version'), '[2.0]');
await press(fieldOf('Mod name'), 'Return');
assert($('form.form') === form && form.textContent.includes('Supported game version0.2.12'), 'Enter pressed "Set to"');
assert(!$$('form button').some((button) => button.textContent.includes('Set to')), 'the button is gone');
assert($('h2').textContent === 'Old name[1.0]', `title unchanged so far: ${$('h2').textContent}`);

await press(fieldOf('Mod version'), 'Return');
await waitFor(() => !$('form.form'));
assert($('h2').textContent === 'Chip Works[2.0]', `title ${$('h2').textContent}`);
assert(location.pathname === '/edit', `stayed on the editor at ${location.href}`);

// A fresh opening shows the stored values.
click(settings);
await waitFor('form.form');
assert(fieldOf('Mod name').value === 'Chip Works' && fieldOf('Mod version').value === '2.0', 'stored values');

const out = `${await e2eHost('tempDir')}/out.fkmod`;
await e2eHost('queueSave', out);
click(buttonNamed('Save as…', 'aside'));
await waitFor(() => e2eHost('exists', { path: out }));
const { text } = await e2eHost('readFile', { path: out });
const expected = [modHeader({ author: 'Tester', name: 'Chip Works', version: '2.0' }), ...rest].join('\n');
assert(text === expected, `file:\n${text}`);
click('form button[aria-label="Cancel"]');
await waitFor('.package-item');
await painted();
