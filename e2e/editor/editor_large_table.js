// path: /
// A mod of 200,000 packages through the real load flow. The table draws only the rows near the
// viewport, yet the page scrolls through all of them: the rows shown at the middle and at the end
// stand where their positions say, the columns keep the widths of the widest row far down, and a
// row opened near the end comes back at the same scroll position; deleting and restoring a row
// there renumbers the rows after it. The screenshot shows the end of the table with the add row.
const COUNT = 200000;
const WIDE_AT = 150000; // position of the row with the longest texts
const TAIL = 10; // the last rows have names of their own
const HEADER = `${modHeader({ name: 'Huge', version: '1' })}\n`;
const ROW = '20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;\n';
const WIDE = '9999 pin Widest Carrier Ever|123456789|365|9876.54|1234567|7654321|99999|0|5000|0|PGAGold;\n';
const tail = Array.from({ length: TAIL }, (_, i) => `${40 + 2 * i} pin Tail${i}|3000|7|11|3|3|1|1|8000|0|DIP40;`);

const dir = await e2eHost('tempDir');
const file = `${dir}/huge.fkmod`;
await e2eHost('writeRepeated', {
	path: file,
	parts: [
		[`${HEADER}${DASHES}\nPackages{\n`, 1],
		[ROW, WIDE_AT - 1],
		[WIDE, 1],
		[ROW, COUNT - WIDE_AT - TAIL],
		[tail.join('\n') + '}', 1]
	]
});
const timings = [];
async function timed(label, action) {
	const started = performance.now();
	await action();
	await painted();
	timings.push(`${label} ${Math.round(performance.now() - started)} ms`);
}

await timed('load', async () => {
	await loadFromMenu(file);
	await waitFor(() => location.pathname === '/edit' && $('tbody tr.package-item'), 60000);
});

// The table is drawn anew when the package editor closes.
const body = () => $('table.package-table tbody');
const drawnRows = () => $$('tbody tr.package-item');
const rowHeight = drawnRows()[0].getBoundingClientRect().height;
const headWidths = () => $$('thead th').map((cell) => cell.getBoundingClientRect().width.toFixed(1)).join(' ');
// The package row under a point of the viewport, across the middle of the table.
const rowAt = (y) => {
	const table = $('table.package-table').getBoundingClientRect();
	return document.elementFromPoint(table.left + table.width / 2, y)?.closest('tr.package-item');
};
const positionAt = (y) => rowAt(y)?.cells[0].textContent;

// Every drawn row stands exactly where the full table would have it, and the viewport shows rows.
function checkDrawnRows(where) {
	const rows = drawnRows();
	assert(rows.length > 0 && rows.length < 200, `${where}: a window of rows is drawn, got ${rows.length}`);
	const bodyTop = body().getBoundingClientRect().top;
	for (const row of rows) {
		const offset = (row.getBoundingClientRect().top - bodyTop) / rowHeight;
		const text = row.cells[0].textContent;
		assert(Math.abs(offset - Math.round(offset)) < 0.01 && text === `#${Math.round(offset) + 1}`,
			`${where}: row ${text} drawn ${offset} rows down`);
	}
	// The bottom point is above the add row, its gap and the table's sideways scroll bar (this table
	// is wider than the window).
	for (const y of [1, innerHeight / 2, innerHeight - 70]) assert(rowAt(y), `${where}: no row drawn at ${y}`);
}

assert(drawnRows().length < 200, `only rows near the viewport are drawn, got ${drawnRows().length}`);
assert($('tbody tr.package-item').cells[0].textContent === '#1', 'the table starts at its first row');
const widthsAtTop = headWidths();

const tableTop = body().getBoundingClientRect().top + scrollY;
await timed('scroll to the middle', () => scrollTo(0, tableTop + (COUNT / 2) * rowHeight));
checkDrawnRows('middle');
assert(positionAt(1) === `#${COUNT / 2 + 1}`, `the middle starts at ${positionAt(1)}`);

await timed('scroll to the widest row', () => scrollTo(0, tableTop + (WIDE_AT - 5) * rowHeight));
const wide = drawnRows().find((row) => row.cells[0].textContent === `#${WIDE_AT}`);
assert(wide?.cells[2].textContent === '9999 pin Widest Carrier Ever', 'the widest row is drawn');
assert(headWidths() === widthsAtTop, `columns keep their widths: ${widthsAtTop} at the top, ${headWidths()} here`);

await timed('scroll to the end', () => scrollTo(0, document.documentElement.scrollHeight));
checkDrawnRows('end');
assert(drawnRows().at(-1).cells[0].textContent === `#${COUNT}`, 'the last row is drawn');
const addRow = $('tfoot').getBoundingClientRect();
assert(addRow.top >= drawnRows().at(-1).getBoundingClientRect().bottom && addRow.bottom <= innerHeight,
	'the add row follows the last row in view');
assert(headWidths() === widthsAtTop, `columns keep their widths at the end: ${headWidths()}`);

// Open a row near the end; cancelling comes back to the same rows.
const scrolled = scrollY;
const topRow = positionAt(1);
const target = drawnRows().find((row) => row.cells[0].textContent === `#${COUNT - TAIL + 5}`);
assert(target.cells[2].textContent === '48 pin Tail4', `row to open: ${target.cells[2].textContent}`);
await timed('open a row', async () => {
	target.click();
	await waitFor(() => $('main h3')?.textContent === '48 pin Tail4');
});
assert(!laidOut('table.package-table'), 'the package editor takes the place of the table');
await timed('cancel', async () => {
	$('main button[aria-label="Cancel"]').click();
	await waitFor(() => laidOut('table.package-table'));
});
assert(scrollY === scrolled, `back at ${scrollY}, was ${scrolled}`);
assert(positionAt(1) === topRow, `the same rows are shown: ${positionAt(1)}, was ${topRow}`);
checkDrawnRows('back at the end');

// Deleting a row near the end moves the later rows up a place; Undo puts it back. Ctrl+Z undoes
// as the undo bar's button does, and is not bound to the bar's ten seconds, which a loaded machine
// can spend on a change of 200,000 rows.
const rowNamed = (name) => drawnRows().find((row) => row.cells[2].textContent === name);
await timed('delete', async () => {
	rowNamed('48 pin Tail4').querySelector('button[aria-label="Delete package"]').click();
	await waitFor('footer.bottom-notif');
});
assert(rowNamed('50 pin Tail5').cells[0].textContent === `#${COUNT - TAIL + 5}`, 'the next row moves up');
assert(drawnRows().at(-1).cells[0].textContent === `#${COUNT - 1}`, 'the table is a row shorter');
await timed('undo', async () => {
	await press('ctrl+z');
	await waitFor(() => rowNamed('48 pin Tail4'));
});
assert(rowNamed('48 pin Tail4').cells[0].textContent === `#${COUNT - TAIL + 5}`, 'the row is back in its place');
await waitFor(() => document.activeElement === rowNamed('48 pin Tail4'));
await waitFor(() => !$('footer.bottom-notif'));
scrollTo(0, document.documentElement.scrollHeight);
await painted();
checkDrawnRows('after undo');
assert(drawnRows().at(-1).cells[0].textContent === `#${COUNT}`, 'the table has all its rows again');
assert(document.activeElement === rowNamed('48 pin Tail4'), 'the row undone keeps the focus while the page scrolls');
// Not asserted: the harness prints a returned value, the console keeps the line for the page.
const figures = `200,000 packages: ${timings.join(', ')}`;
console.info(figures);
return figures;
