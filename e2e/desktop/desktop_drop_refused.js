// path: /
// Dropping text, even text that looks like a file address, or a link onto the window does
// nothing: the page is not asked to open anything and stays where it was.
window.samePage = true;
const opened = [];
await stubPageCalls({ openFile: async (...call) => void opened.push(call) });
const menu = $('main').innerHTML;
const file = await writeModFile('tiny.fkmod', [modHeader({ author: 'A', name: 'B', version: '1' })]);

// By the time a drag is over, the host has handled its drop and sent any call to the page
// ahead of its next answer to the scenario.
for (const what of [{ text: fileUri(file) }, { text: 'Tiny Chips' }, { uris: ['https://example.com/mods/tiny.fkmod'] }]) {
	await dragOntoWindow(what);
	await painted();
	assert(opened.length === 0, `${JSON.stringify(what)} was opened: ${JSON.stringify(opened)}`);
	assert(window.samePage && location.href === 'fkmodtool://app/', `still the menu: ${location.href}`);
	assert($('main').innerHTML === menu, 'the menu is as it was');
}

// The same drag with a file in it does reach the page.
await dragOntoWindow({ uris: [fileUri(file)] });
await waitFor(() => opened.length === 1);
assert(JSON.stringify(opened[0]) === JSON.stringify([file, 0]), JSON.stringify(opened));
