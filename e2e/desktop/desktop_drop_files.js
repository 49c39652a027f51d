// path: /
// Files dropped onto the window from another one, over the editor: the first file is loaded
// through the menu's load flow after a note that says only it is loaded; a link among them is
// left out. The page never navigates to what was dropped.
const tiny = await writeModFile('tiny.fkmod', [
	modHeader({ author: 'A', version: '1' }),
	DASHES,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;}'
]);
await loadFromMenu(tiny);
await waitFor(() => location.pathname === '/edit' && $('tbody tr.package-item'));
window.samePage = true;

const second = await writeModFile('second mod.fkmod', [
	modHeader({ author: 'B', name: 'Second Mod', version: '2' }),
	DASHES,
	'Packages{',
	'40 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP40;',
	'48 pin Plate|1200|5|10|1.5|2|0.25|1|5000|0|PLCC48;}'
]);
const third = await writeModFile('third.fkmod', []);
await dragOntoWindow({ uris: [fileUri(second), 'https://example.com/mods/x.fkmod', fileUri(third)] });

const note = await waitFor(() => location.pathname === '/' && $('.notification p'));
assert(note.textContent.trim() === 'Only the first of the 2 dropped files is loaded: second mod.fkmod', note.textContent);
await snapshot('desktop_drop_note');

click('.notification button[aria-label="Confirm"]');
await waitFor(() => location.pathname === '/edit' && $$('tbody tr.package-item').length === 2);
const names = $$('tbody tr.package-item').map((row) => row.cells[2].textContent);
assert(names.join(',') === '40 pin DIP,48 pin Plate', `packages ${names}`);
assert(window.samePage, 'the page was not replaced');
assert((await e2eHost('dialogRequests')).length === 1, 'only the first load showed the open dialog');
await painted();
