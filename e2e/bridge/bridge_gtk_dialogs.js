// path: /
// dialogs: gtk
// The real file choosers, answered by typing a path with xdotool as a user would.
const dir = await e2eHost('tempDir');
const existing = `${dir}/chosen.fkmod`;
await e2eHost('writeFile', { path: existing, text: 'hello' });

// "/" opens the chooser's location field, which takes the focus; the rest of the path and the
// final line break (Enter) are typed into it.
const answerDialog = (title, path) =>
	e2eHost('xdotool', [
		['search', '--sync', '--name', `^${title}$`, 'windowfocus', '--sync', '%1', 'sleep', '0.5',
			'key', 'slash', 'sleep', '0.5', 'type', '--delay', '15', path.slice(1)],
		['sleep', '0.5', 'key', 'Return']
	]);

const filter = { name: 'Mod file', extensions: ['fkmod'] };
await answerDialog('Open File', existing);
const chosen = await hostCall('pickOpenFile', { options: { filters: [filter], multiple: false } });
assert(chosen === existing, `the open dialog returns the typed file, got ${chosen}`);
assert((await hostCall('readFileText', { path: chosen, options: {} })) === 'hello', 'read');

// A typed name without an extension is kept exactly as typed.
const typed = `${dir}/no-extension`;
await answerDialog('Save the mod', typed);
const saved = await hostCall('pickSaveFile', { options: { filters: [filter], title: 'Save the mod' } });
assert(saved === typed, `the save dialog returns the typed path, got ${saved}`);
await hostCall('writeFileBytes', { path: saved, contents: [104, 105] });
assert((await e2eHost('readFile', { path: typed })).text === 'hi', 'written');
