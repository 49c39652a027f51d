// path: /
// Delete and undo by keyboard: the focus stays on the bin of the row that takes the deleted row's
// place, the undo bar is a polite live region, Ctrl+Z restores and focuses the restored row. The
// screenshot shows the ring and the "Ctrl+S" tooltip on the sidebar's save entry.
await loadModByKeys('tiny.fkmod', [
	modHeader(),
	DASHES,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'300 pin Nova|250000|30|42.5|10|8|6|0|1500000|3|PGAGold;',
	'48 pin Plate|90000|12|12.5|20|9|7|1|20000|1|PLCC48;}',
	'Research{',
	'300 pin Nova|CPU|Custom|150000|400|900|1995|1|36.5|1|0;}'
]);
await waitFor(() => location.pathname === '/edit' && $('table.package-table tbody'));

const rowNamed = (name) => $$('tbody tr.package-item').find((row) => row.cells[2].textContent === name);
const binOf = (name) => rowNamed(name).querySelector('button[aria-label="Delete package"]');
const names = () => $$('tbody tr.package-item').map((row) => row.cells[2].textContent).join(',');
assert($('table').getAttribute('aria-rowcount') === '5', 'the head, three rows and the add row');
assert(rowNamed('300 pin Nova').textContent.includes('Has associated research'), 'the research mark is read out');

await pressUntilFocused('Tab', binOf('300 pin Nova'), "300 pin Nova's bin");
await press('Return');
await waitFor(() => names() === '20 pin DIP,48 pin Plate');
assertFocused(binOf('48 pin Plate'), "48 pin Plate's bin, now in the deleted row's place");
const bar = await waitFor('footer.bottom-notif');
assert(bar.parentElement.getAttribute('role') === 'status', 'the bar is announced');
assert(bar.textContent === 'Removed 300 pin NovaUndo', bar.textContent);

await press('ctrl+z');
await waitFor(() => names() === '20 pin DIP,300 pin Nova,48 pin Plate' && !$('footer.bottom-notif'));
assertFocused(rowNamed('300 pin Nova'), 'the restored row');

const save = buttonNamed('Save mod file', 'aside');
await pressUntilFocused('shift+Tab', save, 'Save mod file');
await waitFor(() => getComputedStyle(save, '::before').opacity === '1');
assert(tooltipText(save) === 'Ctrl+S', 'the tooltip names the shortcut');
