// path: /
// bus: session
// Finding packages by keys alone: Ctrl+F focuses the search field (named "Find package" on the
// accessibility bus), typing filters the rows as it goes, keeping the sort and each row's number;
// a delete and Ctrl+Z work on the filtered table as on the whole one; Escape empties the field and
// a second Escape leaves it for the first row. The screenshot shows a filtered, sorted table.
await loadModByKeys('find.fkmod', [
	modHeader(),
	DASHES,
	'Packages{',
	'172 pin PLCC|3000|5|10|1.5|2|0.25|1|5000|0|PLCC64;',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'68 pin PLCC|900|5|10|1.5|2|0.25|1|5000|0|PLCC56;',
	'300 pin Nova|250000|30|42.5|10|8|6|0|1500000|3|PGAGold;',
	'21 pin DIP|50|5|10|1.5|2|0.25|1|5000|0|DIP24;',
	'84 pin plcc|20000|12|12.5|20|9|7|1|20000|1|PLCC48;}',
	'Research{',
	'300 pin Nova|CPU|Custom|150000|400|900|1995|1|36.5|1|0;}'
]);
await waitFor(() => location.pathname === '/edit' && $$('tbody tr.package-item').length === 6);

const field = $('input[type="search"]');
const summary = () => document.getElementById(field.getAttribute('aria-describedby')).textContent;
const rows = () => $$('tbody tr.package-item');
const shown = () => rows().map((row) => `${row.cells[0].textContent} ${row.cells[2].textContent}`).join(', ');
const binOf = (name) => rows().find((row) => row.cells[2].textContent === name).querySelector('button[aria-label="Delete package"]');
assert(summary() === '6 packages', summary());

await press('ctrl+f');
assertFocused(field, 'the search field');
// The bus may not answer while the web view is still registering its tree: ask again.
await waitFor(async () => (await e2eHost('focusedAccessible').catch(() => null))?.name === 'Find package');

await typeText('PLC');
await waitFor(() => shown() === '#1 172 pin PLCC, #3 68 pin PLCC, #6 84 pin plcc');
assert(summary() === '3 of 6 packages', summary());

// Sorted by cost from its head: the filter stays, the numbers are places in the whole table.
const costHead = $$('th.sortable').find((cell) => cell.textContent.trim() === 'Cost');
await pressUntilFocused('Tab', costHead, 'the Cost head');
await press('Return');
await waitFor(() => shown() === '#2 68 pin PLCC, #4 172 pin PLCC, #5 84 pin plcc');

// The bin of 172 pin PLCC: the focus goes to the bin of the row shown in its place.
await pressUntilFocused('Tab', binOf('172 pin PLCC'), "172 pin PLCC's bin");
await press('Return');
await waitFor(() => shown() === '#2 68 pin PLCC, #4 84 pin plcc');
assertFocused(binOf('84 pin plcc'), "84 pin plcc's bin, in the deleted row's place");
assert(summary() === '2 of 5 packages', summary());
await press('ctrl+z');
await waitFor(() => shown() === '#2 68 pin PLCC, #4 172 pin PLCC, #5 84 pin plcc');
assertFocused(rows()[1], 'the restored row');

// No match says so; Escape empties the field, a second one leaves it for the first row.
await press('ctrl+f');
assertFocused(field, 'the search field again');
await press('ctrl+a');
await typeText('PGA');
await waitFor(() => rows().length === 0 && summary() === 'No package name contains “PGA”');
await snapshot('editor_filter_keys_no_match');
await press('Escape');
await waitFor(() => field.value === '' && rows().length === 6);
assertFocused(field, 'the emptied field');
await press('Escape');
assertFocused(rows()[0], 'the first row');
assert(shown().startsWith('#1 21 pin DIP'), shown());

// For the picture: the filter typed again, from the table.
await press('ctrl+f');
await typeText(' pin p ');
await waitFor(() => summary() === '3 of 6 packages');
await painted();
