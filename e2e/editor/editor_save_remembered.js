// path: /
// By keys alone: a loaded mod's window title names its file and marks unsaved changes; Ctrl+S then
// writes the file it came from at once, without a dialog, byte for byte, and a short note says so
// without taking the focus. The screenshot shows the note.
const lines = (packages) => [modHeader(), DASHES, 'Packages{', ...packages];
const dip = '20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;';
const plate = '48 pin Plate|90000|12|12.5|20|9|7|1|20000|1|PLCC48;';
const file = await writeModFile('tiny.fkmod', lines([dip, plate.replace(/;$/, ';}')]));
await waitFor(() => buttonNamed('Load Modification', 'main'));
await e2eHost('queueOpen', [file]);
await press('ctrl+o');
await waitFor(() => location.pathname === '/edit' && $('table.package-table tbody'));

const windowTitle = async () => (await e2eHost('visibleWindows')).find((shown) => shown.title.endsWith('FK Mod Tool'))?.title;
await waitFor(async () => (await windowTitle()) === 'tiny.fkmod \u2022 FK Mod Tool');

const binOf = (name) =>
	$$('tbody tr.package-item').find((row) => row.cells[2].textContent === name).querySelector('button[aria-label="Delete package"]');
await pressUntilFocused('Tab', binOf('48 pin Plate'), "48 pin Plate's bin");
await press('Return');
await waitFor(() => $$('tbody tr.package-item').length === 1);
await waitFor(async () => (await windowTitle()) === '*tiny.fkmod \u2022 FK Mod Tool');

const focusedBefore = document.activeElement;
await press('ctrl+s');
// The host hands back a file of valid UTF-8 as its text: equal texts are equal bytes.
const expected = lines([dip.replace(/;$/, ';}')]).join('\n');
await waitFor(async () => (await e2eHost('readFile', { path: file })).text === expected);
assert((await e2eHost('dialogRequests')).every((asked) => asked.kind !== 'save'), 'no save dialog was shown');

const note = await waitFor('.saved-note');
assert(note.textContent === 'Saved to tiny.fkmod', `note: ${note.textContent}`);
assert(note.closest('[role="status"]')?.getAttribute('aria-live') === 'polite', 'the note is read out politely');
assert(document.activeElement === focusedBefore, 'the note takes no focus');
await waitFor(async () => (await windowTitle()) === 'tiny.fkmod \u2022 FK Mod Tool');
assert(!$('.error-p'), 'no save error');
await settled(note);
await painted();
