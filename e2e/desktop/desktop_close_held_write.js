// path: /
// A save whose write the disk holds back (Ctrl+S, to the file the mod was loaded from) took its copy
// of the mod before the user edited on. Closing meanwhile and answering "Save…" does not close on
// that write: the window waits while it is held, and once it has ended the page saves the later
// edit too, to the same file without a dialog; only then does the window close.
const file = await writeModFile('tiny.fkmod', [
	modHeader(),
	DASHES, 'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'24 pin Zed|50|10|10|1|1|1|1|5000|0|DIP24;',
	'28 pin Eve|60|10|10|1|1|1|1|5000|0|DIP24;}']);
await loadFromMenu(file);
await waitFor(() => location.pathname === '/edit' && $$('tbody tr.package-item').length === 3);
const deleteFirstRow = () => click('tbody tr.package-item button[aria-label="Delete package"]');
const stage = () => e2eHost('closeStage');
const saveDialogs = async () => (await e2eHost('dialogRequests')).filter((request) => request.kind === 'save').length;
deleteFirstRow();

await e2eHost('holdWrites');
await e2eHost('xdotool', [['key', 'ctrl+s']]);
await waitFor(async () => (await e2eHost('heldWrites')) === 1);
deleteFirstRow(); // after the held save took its copy
await waitFor(() => $$('tbody tr.package-item').length === 1);

await e2eHost('answerNextQuestion', { button: 'Save\u2026', screenshot: 'desktop_close_held_write' });
await painted();
await e2eHost('closeWindow');
await waitFor(async () => (await stage()) === 'saving');
assert(window.fkPage.unsavedModName() === 'Tiny Chips', 'the later deletion is unsaved while the write is held');
assert((await saveDialogs()) === 0, 'the loaded file is saved without a dialog');
// The window closes only once nothing is unsaved: the second save has written the later edit.
await e2eHost('expectClose');
await e2eHost('releaseWrites');
await waitFor(() => false, 30000); // the window closes
