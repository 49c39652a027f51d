// path: /
// A mouse user's long table stays where it was scrolled to: closing the package editor brings the
// page back to where it was when the row was opened, even when the edit sorts the row far away,
// and Undo with the pointer leaves the page where it is, with the restored row far out of view.
// The screenshot shows the table where it was scrolled to, with the undo bar gone.
const COUNT = 1000;
const packages = Array.from({ length: COUNT }, (_, i) => `${100 + i} pin Row|${1000 + i}|5|10|1|1|1|1|5000|0|DIP18;`);
const file = await writeModFile('long.fkmod', [
	modHeader({ name: 'Long', version: '1' }),
	DASHES,
	'Packages{',
	...packages.slice(0, -1),
	`${packages.at(-1)}}`
]);
await loadFromMenu(file);
await waitFor(() => location.pathname === '/edit' && $('tbody tr.package-item'));

const drawnRows = () => $$('tbody tr.package-item');
// The package row under the middle of the viewport.
const rowInMiddle = () => {
	const table = $('table.package-table').getBoundingClientRect();
	return document.elementFromPoint(table.left + table.width / 2, innerHeight / 2)?.closest('tr.package-item');
};
// A real click of the pointer in the middle of an element.
async function clickWithPointer(element) {
	await pointAt(element);
	await waitFor(() => element.matches(':hover'));
	await e2eHost('xdotool', [['click', '1']]);
}

$$('th.sortable').find((cell) => cell.textContent === 'Cost').click();
await waitFor(() => $('th.sorted')?.textContent === 'Cost');
scrollTo(0, 5000);
await waitFor(() => scrollY === 5000 && rowInMiddle());
await painted();
const name = rowInMiddle().cells[2].textContent;

// Opens the row in the middle of the viewport with the pointer, and after `edit` closes the package
// editor by the button named `close`, with the pointer too.
async function openAndClose(edit, close) {
	await clickWithPointer(rowInMiddle().cells[2]);
	await waitFor(() => $('main h3')?.textContent === name);
	edit();
	await clickWithPointer($(`main button[aria-label="${close}"]`));
	await waitFor(() => laidOut('table.package-table'));
	await painted();
}

await openAndClose(() => {}, 'Cancel');
assert(scrollY === 5000, `back at ${scrollY} after cancelling, was 5000`);
assert(rowInMiddle()?.cells[2].textContent === name, `the opened row is in view: ${rowInMiddle()?.cells[2].textContent}`);
// The costliest package now: its row sorts to the end of the table.
await openAndClose(() => typeInto(packageField('Design cost'), '99999999'), 'Confirm');
assert(scrollY === 5000, `back at ${scrollY} after confirming, was 5000`);
assert(drawnRows().every((row) => row.cells[2].textContent !== name), 'the stored row sorted out of view');

// Deleting a row, scrolling far away and undoing with the pointer leaves the page there.
const deleted = rowInMiddle().cells[2].textContent;
await clickWithPointer(rowInMiddle().querySelector('button[aria-label="Delete package"]'));
await waitFor('footer.bottom-notif');
scrollTo(0, 30000);
await waitFor(() => scrollY === 30000);
await painted();
await clickWithPointer(buttonNamed('Undo', 'footer'));
await waitFor(() => !$('footer.bottom-notif'));
await painted();
assert(scrollY === 30000, `Undo moved the page to ${scrollY}, was 30000`);
assert(drawnRows().every((row) => row.cells[2].textContent !== deleted), 'the restored row is out of view');
await settled();
