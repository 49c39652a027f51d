// path: /
// dialogs: gtk
// The real file choosers, answered with real keys through xdotool as a user would.
const dir = await e2eHost('tempDir');
const existing = `${dir}/chosen.fkmod`;
await e2eHost('writeFile', { path: existing, text: 'hello' });

// Once the chooser titled `title` has the keyboard, "/" opens its location field, which takes the
// focus; the rest of the path is pasted there, then Enter. Pasted in one piece, the path leaves the
// chooser's completion no gap between keys to fill in. Each step waits for the chooser to show the
// one before.
const chooserShows = (check) => waitFor(async () => {
	const chooser = await e2eHost('fileChooser');
	return chooser && check(chooser);
}, 10000);
async function answerDialog(title, path) {
	await e2eHost('clipboard', { text: path.slice(1) });
	await e2eHost('xdotool', [['search', '--sync', '--name', `^${title}$`, 'windowfocus', '--sync', '%1']]);
	await chooserShows((chooser) => chooser.title === title && chooser.active);
	await e2eHost('xdotool', [['key', 'slash']]);
	await chooserShows((chooser) => chooser.entry === '/');
	await e2eHost('xdotool', [['key', 'ctrl+v']]);
	await chooserShows((chooser) => chooser.entry === path);
	await e2eHost('xdotool', [['key', 'Return']]);
}

const filter = { name: 'Mod file', extensions: ['fkmod'] };
const opened = hostCall('pickOpenFile', { options: { filters: [filter], multiple: false } });
await answerDialog('Open File', existing);
const chosen = await opened;
assert(chosen === existing, `the open dialog returns the typed file, got ${chosen}`);
assert((await hostCall('readFileText', { path: chosen, options: {} })) === 'hello', 'read');

// A typed name without an extension is kept exactly as typed.
const typed = `${dir}/no-extension`;
const named = hostCall('pickSaveFile', { options: { filters: [filter], title: 'Save the mod' } });
await answerDialog('Save the mod', typed);
const saved = await named;
assert(saved === typed, `the save dialog returns the typed path, got ${saved}`);
await hostCall('writeFileBytes', { path: saved, contents: [104, 105] });
assert((await e2eHost('readFile', { path: typed })).text === 'hi', 'written');
