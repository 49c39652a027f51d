// path: /
// By keys alone: Ctrl+Shift+S opens the save dialog at the loaded file even though it has one; a
// name typed without the extension gets ".fkmod", and the mod's file is the new one from then on:
// its name in the window title and the note, and Ctrl+S writes there without a dialog. A typed name
// whose ".fkmod" file exists brings the dialog back on that file rather than replacing it unasked;
// the sidebar's "Save as…" entry, reached with Tab, opens the dialog too.
const dir = await e2eHost('tempDir');
const original = [modHeader(), DASHES, 'Packages{', '20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;}'];
const file = await writeModFile('tiny.fkmod', original);
await waitFor(() => buttonNamed('Load Modification', 'main'));
await e2eHost('queueOpen', [file]);
await press('ctrl+o');
await waitFor(() => location.pathname === '/edit' && $('table.package-table tbody'));

const saveRequests = async () => (await e2eHost('dialogRequests')).filter((asked) => asked.kind === 'save');
const textOf = async (path) => (await e2eHost('readFile', { path })).text;
const windowTitle = async () => (await e2eHost('visibleWindows')).find((shown) => shown.title.endsWith('FK Mod Tool'))?.title;

await e2eHost('queueSave', `${dir}/copy`);
await press('ctrl+shift+s');
await waitFor(async () => e2eHost('exists', { path: `${dir}/copy.fkmod` }));
const [asked] = await saveRequests();
assert(asked.suggestedFile === file && asked.title === 'Save Tiny Chips 1.2', `dialog ${JSON.stringify(asked)}`);
assert((await textOf(`${dir}/copy.fkmod`)) === original.join('\n'), 'the copy holds the mod');
assert(!(await e2eHost('exists', { path: `${dir}/copy` })), 'nothing is written under the typed name');
await waitFor(() => $('.saved-note')?.textContent === 'Saved to copy.fkmod');
await waitFor(async () => (await windowTitle()) === 'copy.fkmod \u2022 FK Mod Tool');

// A change, then Ctrl+S: to the copy, without a dialog; the loaded file stays as it was.
const bin = $('tbody tr.package-item button[aria-label="Delete package"]');
await pressUntilFocused('Tab', bin, 'the bin');
await press('Return');
await waitFor(() => !$('tbody tr.package-item'));
await press('ctrl+s');
await waitFor(async () => (await textOf(`${dir}/copy.fkmod`)).endsWith('Packages{'));
assert((await saveRequests()).length === 1, 'Ctrl+S asked no dialog');
assert((await textOf(file)) === original.join('\n'), 'the loaded file is untouched');

// "tiny" names tiny.fkmod, which exists: the dialog comes again on that name; cancelled, nothing
// is written.
const saveAs = buttonNamed('Save as…', 'aside');
assert(saveAs.getAttribute('aria-keyshortcuts') === 'Control+Shift+S', 'the entry names its keys');
await e2eHost('queueSave', `${dir}/tiny`);
await pressUntilFocused('Tab', saveAs, 'the Save as entry');
await press('Return');
await waitFor(async () => (await saveRequests()).length === 3);
const [, again, onExisting] = await saveRequests();
assert(again.suggestedFile === `${dir}/copy.fkmod`, `the dialog starts at the mod's file: ${again.suggestedFile}`);
assert(onExisting.suggestedFile === file, `asked again on the existing file: ${onExisting.suggestedFile}`);
await waitFor(() => requestsAnswered());
assert((await textOf(file)) === original.join('\n'), 'the existing file is not replaced unasked');
assert(!(await e2eHost('exists', { path: `${dir}/tiny` })), 'nothing is written under the typed name');
await waitFor(async () => (await windowTitle()) === 'copy.fkmod \u2022 FK Mod Tool');
await painted();
