// path: /
// Opens a researched package, unticks "Researched", places its research at X 36.5, renames it to
// "300 pin Nova" and confirms with Enter in a field; after "Save as…" the file holds the package in
// its place and its research entry appended, exactly.
const header = [modHeader({ author: 'Tester', name: 'Form mod', version: '1.0' }), DASHES];
const file = await writeModFile('in.fkmod', [...header,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'40 pin PLCC|3000|8|12|3|3|3|1|8000|1|PLCC48;}',
	'Research{',
	'Orphan|Tech|Tech|1|2|3|4|1|5|1|6;}'
]);
await loadFromMenu(file);
const row = await waitFor(() => $$('.package-item').find((tr) => tr.textContent.includes('40 pin PLCC')));
click(row);

await waitFor('.package-form');
const fieldOf = packageField;
const choose = choosePackageOption;
const heading = () => $('.package-form h3').textContent;
assert(heading() === '40 pin PLCC', `heading ${heading()}`);

click(fieldOf('Researched'));
await waitFor(() => $('.research-fieldset'));
typeInto(fieldOf('X position'), '36.5');
choose('Package type', 'Custom');
typeInto('input[name="customPackageName"]', 'Nova');
typeInto(fieldOf('Pin count'), '300');
await painted();
assert(heading() === '300 pin Nova', `heading ${heading()}`);

// Enter in a field confirms, as the confirm button does.
fieldOf('Pin count').focus();
await pressKeys(['key', 'Return']);
await waitFor(() => !$('.package-form') && $$('.package-item').some((tr) => tr.textContent.includes('300 pin Nova')));

const out = `${await e2eHost('tempDir')}/out.fkmod`;
await e2eHost('queueSave', out);
click(buttonNamed('Save as…', 'aside'));
await waitFor(async () => (await e2eHost('exists', { path: out })));
const { text } = await e2eHost('readFile', { path: out });
const expected = [...header,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'300 pin Nova|3000|8|12|3|3|3|0|8000|1|PLCC48;}',
	'Research{',
	'Orphan|Tech|Tech|1|2|3|4|1|5|1|6;',
	'300 pin Nova|CPU|PLCC|5000|100|100|1970|1|36.5|1|0;}'
].join('\n');
assert(text === expected, `file:\n${text}`);
await painted();
