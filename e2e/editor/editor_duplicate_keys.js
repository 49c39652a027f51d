// path: /
// Copying packages by keys alone: a row's "Duplicate package" button (its tooltip shown on focus)
// opens the package form on a copy whose pin count is the next free one, focused and selected, so
// that typed digits replace it; confirming stores the copy and its research entry at the end of
// the mod, Escape stores nothing. The file, saved in place, then holds the copies. The screenshot shows the
// table with the copies and the focused copy button's tooltip.
const file = await loadModByKeys('copies.fkmod', [
	modHeader(),
	DASHES,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'300 pin Nova|250000|30|42.5|10|8|6|0|1500000|3|PGAGold;',
	'21 pin DIP|50|5|10|1.5|2|0.25|1|5000|0|DIP24;}',
	'Research{',
	'300 pin Nova|CPU|Custom|150000|400|900|1995|1|36.5|1|0;}'
]);
await waitFor(() => location.pathname === '/edit' && $$('tbody tr.package-item').length === 3);

const rowNamed = (name) => $$('tbody tr.package-item').find((row) => row.cells[2].textContent === name);
const copyButtonOf = (name) => rowNamed(name).querySelector('button[aria-label="Duplicate package"]');
const pins = () => $('.package-form input[type="number"]');

// 21 pin DIP is in the mod: the copy of 20 pin DIP starts at 22, selected for typing over.
const copy20 = copyButtonOf('20 pin DIP');
await pressUntilFocused('Tab', copy20, "20 pin DIP's copy button");
await waitFor(() => getComputedStyle(copy20, '::before').opacity === '1');
assert(tooltipText(copy20) === 'Duplicate package', 'the tooltip names the button');
await press('Return');
await waitFor(() => $('.package-form h3')?.textContent === '22 pin DIP');
assertFocused(pins(), 'the pin count');
await typeText('26');
await waitFor(() => $('.package-form h3').textContent === '26 pin DIP');
await pressUntilFocused('Tab', $('.package-form button[aria-label="Confirm"]'), 'the confirm button');
await press('Return');
await waitFor(() => rowNamed('26 pin DIP'));
assertFocused(rowNamed('26 pin DIP'), 'the copy\'s row');

// The copy of a package to be researched comes with its research; Escape drops it.
await pressUntilFocused('shift+Tab', copyButtonOf('300 pin Nova'), "300 pin Nova's copy button");
await press('Return');
await waitFor(() => $('.package-form h3')?.textContent === '301 pin Nova');
assertFocused(pins(), 'the pin count');
assert(packageField('Research points').value === '400', 'the research entry is copied');
await press('Escape');
await waitFor(() => rowNamed('300 pin Nova'));
assertFocused(rowNamed('300 pin Nova'), 'the row of the package copied');
assert($$('tbody tr.package-item').length === 4, 'nothing stored');

await pressUntilFocused('Tab', copyButtonOf('300 pin Nova'), "300 pin Nova's copy button");
await press('Return');
await waitFor(() => $('.package-form h3')?.textContent === '301 pin Nova');
await pressUntilFocused('Tab', $('.package-form button[aria-label="Confirm"]'), 'the confirm button');
await press('Return');
await waitFor(() => rowNamed('301 pin Nova'));

// Ctrl+S writes to the file the mod was loaded from.
await press('ctrl+s');
const written = await waitFor(async () => {
	const { text } = await e2eHost('readFile', { path: file });
	return text.includes('301 pin Nova') && text;
});
assert(written.split('\n').slice(3).join('\n') === [
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'300 pin Nova|250000|30|42.5|10|8|6|0|1500000|3|PGAGold;',
	'21 pin DIP|50|5|10|1.5|2|0.25|1|5000|0|DIP24;',
	'26 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'301 pin Nova|250000|30|42.5|10|8|6|0|1500000|3|PGAGold;}',
	'Research{',
	'300 pin Nova|CPU|Custom|150000|400|900|1995|1|36.5|1|0;',
	'301 pin Nova|CPU|Custom|150000|400|900|1995|1|36.5|1|0;}'
].join('\n'), written);

await pressUntilFocused('shift+Tab', copyButtonOf('301 pin Nova'), "301 pin Nova's copy button");
await waitFor(() => getComputedStyle(copyButtonOf('301 pin Nova'), '::before').opacity === '1');
