// path: /
// A real double click on a bin deletes that one package: the next row moves up under the pointer
// and the second click leaves it alone. The save entry carries the unsaved-changes dot meanwhile.
await loadPackageLines([
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'24 pin Zed|50|10|10|1|1|1|1|5000|0|DIP24;',
	'32 pin Kay|5000|10|10|1|1|1|1|5000|0|DIP32;}'
]);
const names = () => $$('tbody tr.package-item').map((row) => row.cells[2].textContent).join(',');
const saveEntry = () => $$('aside button').find((button) => button.textContent.trim() === 'Save mod file');
assert(!saveEntry().querySelector('.unsaved-dot') && !saveEntry().hasAttribute('aria-label'), 'a loaded mod is unchanged');

const bin = $('tbody tr.package-item button[aria-label="Delete package"]');
await pointAt(bin);
await waitFor(() => bin.matches(':hover'));
await doubleClickHere();
assert(names() === '24 pin Zed,32 pin Kay', `rows after a double click: ${names()}`);
await waitFor(() => $('footer.bottom-notif')?.textContent === 'Removed 20 pin DIPUndo');
assert(saveEntry().getAttribute('aria-label') === 'Save mod file (unsaved changes)', 'the save entry says so');
assert(saveEntry().querySelector('.unsaved-dot'), 'the save entry shows the dot');

// A single click on another bin (far enough away to count as a new gesture) deletes its row, and
// Undo brings that one back.
await pointAt($$('tbody tr.package-item')[1].querySelector('button[aria-label="Delete package"]'));
await e2eHost('xdotool', [['click', '1']]);
await waitFor(() => names() === '24 pin Zed');
buttonNamed('Undo', 'footer').click();
await waitFor(() => names() === '24 pin Zed,32 pin Kay' && !$('footer.bottom-notif'));
// The pointer rests over the sidebar for the picture: the labels unfold beside the dot.
await pointAt(saveEntry());
await waitFor(() => $('aside.aside-expand'));
await settled();
await painted();
