// path: /
// The edit history by keys alone: a package's cost changed in the form, Ctrl+Z takes it back,
// Ctrl+Shift+Z puts it back, Ctrl+S saves, and the file holds exactly the edit. The sidebar's Undo
// and Redo are disabled while they have nothing to do and name their step otherwise. The
// screenshot shows the redone row, focused, and the sidebar with Undo offered.
const lines = [
	modHeader(),
	DASHES,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'40 pin PLCC|90000|12|12.5|20|9|7|0|20000|1|PLCC48;}',
	'Research{',
	'40 pin PLCC|CPU|PLCC|150000|400|900|1995|1|36.5|1|0;}'
];
const file = await writeModFile('tiny.fkmod', lines);
await waitFor(() => buttonNamed('Load Modification', 'main'));
await e2eHost('queueOpen', [file]);
await press('ctrl+o');
await waitFor(() => location.pathname === '/edit' && $('table.package-table tbody'));

// The sidebar is drawn anew whenever the package form closes: its entries are looked up each time.
const undo = () => buttonNamed('Undo', 'aside');
const redo = () => buttonNamed('Redo', 'aside');
// The entry's state as a screen reader and the pointer meet it: disabled, or its description and tooltip.
function offers(control) {
	const entry = control();
	if (entry.disabled) return 'disabled';
	const description = document.getElementById(entry.getAttribute('aria-describedby'))?.textContent;
	assert(entry.dataset.tooltip === description, `tooltip ${entry.dataset.tooltip}, description ${description}`);
	return description;
}
assert(offers(undo) === 'disabled' && offers(redo) === 'disabled', 'nothing to undo or redo after loading');
assert(undo().getAttribute('aria-keyshortcuts') === 'Control+Z', 'Undo names its key');
assert(redo().getAttribute('aria-keyshortcuts') === 'Control+Shift+Z Control+Y', 'Redo names its keys');

const rowNamed = (name) => $$('tbody tr.package-item').find((row) => row.cells[2].textContent === name);
const costShown = () => rowNamed('20 pin DIP')?.cells[3].textContent;
await pressUntilFocused('Tab', rowNamed('20 pin DIP'), 'the first row');
await press('Return');
await waitFor('.package-form select');
await pressUntilFocused('Tab', packageField('Design cost'), 'the design cost');
await press('ctrl+a');
await typeText('777');
await pressUntilFocused('Tab', $('.package-form button[aria-label="Confirm"]'), 'the confirm button');
await press('Return');
await waitFor(() => costShown() === '$777');
assert(offers(undo) === 'Undo: edit of “20 pin DIP”' && offers(redo) === 'disabled', `${offers(undo)}, ${offers(redo)}`);

// The row the step touched is shown, flashes and takes the focus.
const saved = $('aside .unsaved-dot');
assert(saved, 'the edit is unsaved');
await press('ctrl+z');
await waitFor(() => costShown() === '$1 200');
assertFocused(rowNamed('20 pin DIP'), 'the row the undo touched');
assert(rowNamed('20 pin DIP').classList.contains('touched'), 'the row flashes');
assert(!$('aside .unsaved-dot'), 'back at the state loaded, nothing is unsaved');
assert(offers(undo) === 'disabled' && offers(redo) === 'Redo: edit of “20 pin DIP”', `${offers(undo)}, ${offers(redo)}`);

await press('ctrl+shift+z');
await waitFor(() => costShown() === '$777');
assertFocused(rowNamed('20 pin DIP'), 'the row the redo touched');
assert(offers(undo) === 'Undo: edit of “20 pin DIP”' && offers(redo) === 'disabled', `${offers(undo)}, ${offers(redo)}`);

// Ctrl+S writes the file the mod was loaded from.
await press('ctrl+s');
const expected = lines.join('\n').replace('20 pin DIP|1200|', '20 pin DIP|777|');
const written = await waitFor(async () => {
	const { text } = await e2eHost('readFile', { path: file });
	return text === expected && text;
});
assert(written === expected, `the file holds the edit exactly:\n${written}`);
await waitFor(() => !$('aside .unsaved-dot'));
await pointAt(undo(), 20);
await tooltipShown(undo());
