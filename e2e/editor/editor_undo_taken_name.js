// path: /
// Delete "300 pin Nova", add a package and name it "300 pin Nova", then Undo: the deleted package
// comes back opened in the package editor with the in-mod name message, and once renamed the file
// holds both packages, each with its own research entry. A second round ends on the message for
// the picture.
const header = [
	modHeader(),
	DASHES,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;'
];
const file = await writeModFile('tiny.fkmod', [...header,
	'300 pin Nova|250000|30|42.5|10|8|6|0|1500000|3|PGAGold;}',
	'Research{',
	'300 pin Nova|CPU|Custom|150000|400|900|1995|1|36.5|1|0;}'
]);
await loadFromMenu(file);
await waitFor(() => location.pathname === '/edit' && $$('tbody tr.package-item').length === 2);
const rowNamed = (name) => $$('tbody tr.package-item').find((row) => row.cells[2].textContent === name);
rowNamed('300 pin Nova').querySelector('button[aria-label="Delete package"]').click();
await waitFor(() => $('footer.bottom-notif'));

// The undo period is ten seconds: the new package is named and stored well within it.
click('.package-add-item button');
await waitFor('.package-form');
const fieldOf = packageField;
const choose = choosePackageOption;
const rename = (part, pins) => {
	choose('Package type', 'Custom');
	typeInto('input[name="customPackageName"]', part);
	typeInto(fieldOf('Pin count'), pins);
};
rename('Nova', '300');
click(fieldOf('Researched'));
await waitFor('.research-fieldset');
typeInto(fieldOf('X position'), '12');
click('.package-form button[aria-label="Confirm"]');
await waitFor(() => !$('.package-form') && rowNamed('300 pin Nova'));

click(await waitFor(() => buttonNamed('Undo', 'footer')));
await waitFor(() => $('.package-form') && $('.notification'));
const message = $('.notification p').textContent;
assert(message === 'A package with the same name already exists in this mod.', `message ${message}`);
assert($('.package-form h3').textContent === '300 pin Nova', 'the restored package is open');
assert(fieldOf('X position').value === '36.5', `its own research, X ${fieldOf('X position').value}`);
click('.notification button');
await waitFor(() => !$('.notification'));
rename('Vega', '300');
click('.package-form button[aria-label="Confirm"]');
await waitFor(() => !$('.package-form') && rowNamed('300 pin Vega') && rowNamed('300 pin Nova'));

const saved = `${await e2eHost('tempDir')}/out.fkmod`;
await e2eHost('queueSave', saved);
click(buttonNamed('Save as…', 'aside'));
const { text } = await waitFor(async () => (await e2eHost('exists', { path: saved })) && e2eHost('readFile', { path: saved }));
const expected = [...header,
	'300 pin Vega|250000|30|42.5|10|8|6|0|1500000|3|PGAGold;',
	'300 pin Nova|1000|5|10|0|0|0|0|5000|0|DIP14;}',
	'Research{',
	'300 pin Nova|CPU|Custom|5000|100|100|1970|1|12|1|0;',
	'300 pin Vega|CPU|Custom|150000|400|900|1995|1|36.5|1|0;}'
].join('\n');
assert(text === expected, `saved text:\n${text}`);

rowNamed('300 pin Vega').querySelector('button[aria-label="Delete package"]').click();
await waitFor(() => $('footer.bottom-notif')?.textContent === 'Removed 300 pin VegaUndo');
click(rowNamed('300 pin Nova'));
await waitFor('.package-form');
rename('Vega', '300');
click('.package-form button[aria-label="Confirm"]');
await waitFor(() => !$('.package-form') && rowNamed('300 pin Vega'));
click(await waitFor(() => buttonNamed('Undo', 'footer')));
await waitFor(() => $('.package-form') && $('.notification'));
assert(fieldOf('X position').value === '36.5', `its own research again, X ${fieldOf('X position').value}`);
await settled();
await painted();
