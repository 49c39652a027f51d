// path: /
// With the real package editor: a row opened from far down the page replaces sidebar, table and
// undo bar; cancelling brings the table back at the same scroll position. The add button opens a
// new "14 pin DIP", whose refusal shows in the notification overlay; the package stays after
// cancelling.
const packages = Array.from({ length: 16 }, (_, i) => `${20 + 2 * i} pin Row${i}|${1000 * (i + 1)}|5|10|1|1|1|1|5000|0|DIP18;`);
const file = await writeModFile('long.fkmod', [
	modHeader({ name: 'Long List', version: '3' }),
	DASHES,
	'Packages{',
	`${packages.join('\n')}}`
]);
await loadFromMenu(file);
await waitFor(() => location.pathname === '/edit' && $('table.package-table tbody'));

const rows = () => $$('tbody tr.package-item');
rows()[0].querySelector('button[aria-label="Delete package"]').click();
await waitFor('footer.bottom-notif');
window.scrollTo({ top: document.documentElement.scrollHeight });
await painted();
const scrolled = window.scrollY;
assert(scrolled > 100, `the page scrolls, got ${scrolled}`);

rows()[12].click();
await waitFor(() => $('main h3')?.textContent === '46 pin Row13');
assert(!laidOut('aside') && !laidOut('table') && !$('footer.bottom-notif'), 'the package editor stands alone');
$('main button[aria-label="Cancel"]').click();
await waitFor(() => laidOut('table.package-table') && window.scrollY === scrolled);
assert($('footer.bottom-notif')?.textContent === 'Removed 20 pin Row0Undo', 'the undo bar is back');

$('button[aria-label="Add package"]').click();
await waitFor(() => $('main h3')?.textContent === '14 pin DIP');
$('main button[aria-label="Confirm"]').click();
const overlay = await waitFor('.overlay');
assert(overlay.innerText.includes('base game'), `refusal: ${overlay.innerText}`);
overlay.querySelector('button[aria-label="Confirm"]').click();
await waitFor(() => !$('.overlay'));
$('main button[aria-label="Cancel"]').click();
await waitFor(() => laidOut('table.package-table'));
const names = rows().map((row) => row.cells[2].textContent);
assert(names.at(-1) === '14 pin DIP' && names.length === 16, names.join(','));
await painted();
