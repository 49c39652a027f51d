// path: /
// dialogs: gtk
// A new mod saved with Ctrl+S through the real save dialog, by keys alone: the dialog suggests the
// mod's name as the file's, the whole path is pasted over it, then Enter.
const dir = await e2eHost('tempDir');
await waitFor(() => buttonNamed('New Modification', 'main'));
await press('ctrl+n');
await createModByKeys('Saved Chips', 'Quillon', '2.0');

// The dialog takes the keyboard: these keys go to it, without the page's fence. The whole path is
// pasted in one piece and confirmed once the dialog's "Save" button is enabled for it.
// The page's title holds the mod's name: the host shows it set apart from other text.
const title = '\u2068Save Saved Chips 2.0\u2069';
const path = `${dir}/saved.fkmod`;
const chooserShows = (check) => waitFor(async () => check(await e2eHost('fileChooser')));
await e2eHost('xdotool', [['key', 'ctrl+s']]);
await chooserShows((chooser) => chooser?.title === title);
// A new mod's dialog starts with the mod's name as the file's.
await chooserShows((chooser) => chooser.entry === 'Saved Chips.fkmod');
await e2eHost('clipboard', { text: path });
await e2eHost('xdotool', [['windowfocus', '--sync', await windowId(title)]]);
await chooserShows((chooser) => chooser?.active);
await e2eHost('xdotool', [['key', 'ctrl+a'], ['key', 'ctrl+v']]);
await chooserShows((chooser) => chooser?.entry === path && chooser.accepts);
await e2eHost('xdotool', [['key', 'Return']]);

const written = await waitFor(async () => (await e2eHost('readFile', { path: `${dir}/saved.fkmod` }).catch(() => null))?.text);
assert(written.startsWith('[Author: Quillon][Name: Saved Chips][Mod Version: 2.0][Supported Version: 0.2.12]'), written);
await waitFor(() => requestsAnswered());
assert(!$('.error-p'), 'no save error');
