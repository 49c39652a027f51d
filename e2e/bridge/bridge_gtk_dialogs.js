// path: /
// dialogs: gtk
// The real file choosers, answered with real keys through xdotool as a user would.
const dir = await e2eHost('tempDir');
const existing = `${dir}/chosen.fkmod`;
await e2eHost('writeFile', { path: existing, text: 'hello' });

// Once the chooser titled `title` has the keyboard, the whole path is pasted (Ctrl+V) and confirmed
// with Enter once the chooser has enabled its "Open" or "Save" button for it (before that, Enter
// does nothing). Pasted in one piece, the path leaves the chooser's completion no gap between keys
// to fill in. Each step waits for the chooser to show the one before.
async function chooserShows(step, check) {
	let last = null;
	try {
		await waitFor(async () => check((last = await e2eHost('fileChooser'))));
	} catch {
		throw new Error(`the chooser never showed ${step}; last seen ${JSON.stringify(last)}`);
	}
}
async function answerDialog(title, path) {
	await e2eHost('clipboard', { text: path });
	await e2eHost('xdotool', [['windowfocus', '--sync', await windowId(title)]]);
	await chooserShows(`"${title}" with the keyboard`, (chooser) => chooser?.title === title && chooser.active);
	await e2eHost('xdotool', [['key', 'ctrl+v']]);
	await chooserShows('the pasted path', (chooser) => chooser?.entry === path && chooser.accepts);
	await e2eHost('xdotool', [['key', 'Return']]);
	await chooserShows('its closing', (chooser) => chooser === null);
}

const filter = { name: 'Mod file', extensions: ['fkmod'] };
// A title from the page is shown set apart from other text, as a name in it may need.
const fromPage = (title) => `\u2068${title}\u2069`;
const opened = hostCall('pickOpenFile', { options: { filters: [filter], multiple: false } });
await answerDialog('Open File', existing);
const chosen = await opened;
assert(chosen === existing, `the open dialog returns the typed file, got ${chosen}`);
assert((await hostCall('readFileText', { path: chosen, options: {} })) === 'hello', 'read');

// A name typed without the filter's extension gets it; only that name may be written.
const typed = `${dir}/no-extension`;
const named = hostCall('pickSaveFile', { options: { filters: [filter], title: 'Save the mod' } });
await answerDialog(fromPage('Save the mod'), typed);
const saved = await named;
assert(saved === `${typed}.fkmod`, `the save dialog returns the name with the extension, got ${saved}`);
await hostCall('writeFileBytes', { path: saved, contents: [104, 105] });
assert((await e2eHost('readFile', { path: saved })).text === 'hi', 'written');

// Two dialogs asked for at once: the second chooser opens only once the first has closed, not
// inside it.
const shownTitles = async () => (await e2eHost('visibleWindows')).map((window) => window.title);
const cancel = (title) => e2eHost('answerDialog', { title, accept: false });
const first = hostCall('pickOpenFile', { options: { title: 'First' } });
const second = hostCall('pickSaveFile', { options: { title: 'Second' } });
await waitFor(async () => (await shownTitles()).includes(fromPage('First')));
await painted();
assert(!(await shownTitles()).includes(fromPage('Second')), 'the second chooser waits for the first');
assert(await cancel(fromPage('First')), 'the first chooser is cancelled');
assert((await first) === null, 'the first request is answered');
await waitFor(async () => (await shownTitles()).includes(fromPage('Second')));
assert(!(await shownTitles()).includes(fromPage('First')), 'the first chooser is gone');
assert(await cancel(fromPage('Second')), 'the second chooser is cancelled');
assert((await second) === null, 'the second request is answered');
