// path: /
// Load a file, delete a package that has research, undo, and save under a new name through the
// dialog: the file holds the mod with the package back in place and its research entry moved to
// the end. Then a second delete leaves the undo bar up for the screenshot.
const header = [
	modHeader(),
	DASHES,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'300 pin Nova|250000|30|42.5|10|8|6|0|1500000|3|PGAGold;',
	'48 pin Plate|90000|12|12.5|20|9|7|0|20000|1|PLCC48;}',
	'Research{'
];
const file = await writeModFile('tiny.fkmod', [...header,
	'300 pin Nova|CPU|Custom|150000|400|900|1995|1|36.5|1|0;',
	'48 pin Plate|CPU|Custom|90000|300|700|1990|1|30|1|0;}']);
await loadFromMenu(file);
await waitFor(() => location.pathname === '/edit' && $('table.package-table tbody'));

const names = () => $$('tbody tr.package-item').map((row) => row.cells[2].textContent).join(',');
const deleteRow = (name) =>
	$$('tbody tr.package-item').find((row) => row.cells[2].textContent === name)
		.querySelector('button[aria-label="Delete package"]').click();
const bar = () => $('footer.bottom-notif');

deleteRow('300 pin Nova');
await waitFor(() => bar()?.textContent === 'Removed 300 pin NovaUndo');
assert(names() === '20 pin DIP,48 pin Plate', names());
buttonNamed('Undo', 'footer').click();
await waitFor(() => !bar());
assert(names() === '20 pin DIP,300 pin Nova,48 pin Plate', names());

const saved = `${await e2eHost('tempDir')}/copy of tiny.fkmod`;
await e2eHost('queueSave', saved);
buttonNamed('Save as…', 'aside').click();
const expected = [...header,
	'48 pin Plate|CPU|Custom|90000|300|700|1990|1|30|1|0;',
	'300 pin Nova|CPU|Custom|150000|400|900|1995|1|36.5|1|0;}'].join('\n');
const written = await waitFor(async () => (await e2eHost('exists', { path: saved })) && e2eHost('readFile', { path: saved }));
assert(written.text === expected, `saved text:\n${written.text}`);
const asked = (await e2eHost('dialogRequests')).find((request) => request.kind === 'save');
assert(asked.title === 'Save Tiny Chips 1.2', `dialog title ${asked.title}`);
assert(JSON.stringify(asked.filters) === '[{"extensions":["fkmod"],"name":"Mod file"}]', JSON.stringify(asked.filters));
assert(!$('p.error-p'), 'a successful save shows nothing');

deleteRow('20 pin DIP');
await waitFor(() => bar()?.textContent === 'Removed 20 pin DIPUndo');
await settled(bar()); // the bar's slide ends
await painted();
