// path: /
// A loaded mod in the editor's table: the title, the cells as the table formats them, sorting by
// a head cell, and the research mark's tooltip opened by the real pointer. The screenshot shows
// the table of several packages with the tooltip.
const file = await writeModFile('chips.fkmod', [
	modHeader({ name: 'Chip Parade', version: '2.0' }),
	DASHES,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'300 pin Nova|250000|30|42.5|10|8|6|0|1500000|3|PGAGold;',
	'48 pin PLCC|1234567.5|12|12.3456|1234.5678|800|15|1|20000|1|PLCC48;',
	'64 pin Quad|99000|21|30|50|40|30|1|900000|2|PGANew;',
	'40 pin DIP|3000|7|11|3|3|1|1|8000|0|DIP40;',
	'1200 pin Land|700000|45|80|120|90|60|1|3000000|5|LGA;}',
	'Research{',
	'300 pin Nova|CPU|Custom|150000|400|900|1995|1|36.5|1|0;}'
]);
await loadFromMenu(file);
await waitFor(() => location.pathname === '/edit' && $('table.package-table tbody'));

assert($('h2').textContent === 'Chip Parade[2.0]', `title ${$('h2').textContent}`);
const cells = (row) => [...row.cells].map((cell) => cell.textContent.trim());
const rows = () => $$('tbody tr.package-item');
assert(rows().length === 6, 'a row per package');
const plcc = cells(rows()[2]).join(',');
assert(plcc === '#3,,48 pin PLCC,$1 234 568,12D,$12.35,1 234.5 678,800,15,,,', plcc);
await decoded(rows().map((row) => row.querySelector('img')), 'the package pictures');

$$('th.sortable').find((cell) => cell.textContent === 'Cost').click();
await painted();
const byCost = rows().map((row) => row.cells[2].textContent).join(',');
assert(byCost === '20 pin DIP,40 pin DIP,64 pin Quad,300 pin Nova,1200 pin Land,48 pin PLCC', byCost);
assert($('th.sorted').textContent === 'Cost', 'the cost head is marked');

// Point at the research mark with the real pointer, so that its tooltip opens as for a user.
const mark = $('tbody icon.tooltip');
assert(mark.dataset.tooltip === 'Has associated research', 'the mark explains itself');
await pointAt(mark);
await tooltipShown(mark);
await painted();
