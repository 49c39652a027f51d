// path: /
// dialogs: gtk
// A new mod saved with Ctrl+S through the real save dialog, by keys alone: the folder is pasted
// into the dialog's name field, the file name typed, then Enter.
const dir = await e2eHost('tempDir');
await waitFor(() => buttonNamed('New Modification', 'main'));
await press('ctrl+n');
await createModByKeys('Saved Chips', 'Quillon', '2.0');

// The dialog takes the keyboard: these keys go to it, without the page's fence.
const title = 'Save Saved Chips 2.0';
const chooserShows = (check) => waitFor(async () => {
	const chooser = await e2eHost('fileChooser');
	return chooser && check(chooser);
}, 10000);
await e2eHost('xdotool', [['key', 'ctrl+s']]);
await chooserShows((chooser) => chooser.title === title);
await e2eHost('xdotool', [['search', '--sync', '--name', `^${title}$`, 'windowfocus', '--sync', '%1']]);
await chooserShows((chooser) => chooser.active && chooser.entry === '');
await e2eHost('clipboard', { text: `${dir}/` });
await e2eHost('xdotool', [['key', 'ctrl+v']]);
await chooserShows((chooser) => chooser.entry === `${dir}/`);
await e2eHost('xdotool', [['type', '--delay', '20', 'saved.fkmod']]);
await chooserShows((chooser) => chooser.entry === `${dir}/saved.fkmod`);
await e2eHost('xdotool', [['key', 'Return']]);

const written = await waitFor(async () => (await e2eHost('readFile', { path: `${dir}/saved.fkmod` }).catch(() => null))?.text, 10000);
assert(written.startsWith('[Author: Quillon][Name: Saved Chips][Mod Version: 2.0][Supported Version: 0.2.12]'), written);
await waitFor(() => requestsAnswered());
assert(!$('.error-p'), 'no save error');
