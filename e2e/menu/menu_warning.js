// path: /
// A mod made for another game version is loaded, but the menu warns before opening the editor;
// the warning's button opens it, and the warning comes back with each such load.
const file = await writeModFile('older.fkmod', [
	'[Author: A][Name: Older Mod][Mod Version: 1][Supported Version: 0.2.11][Tool Version: 1.0.0]',
	DASHES,
	'Packages{',
	'20 pin DIP|1|2|3|4|5|6|1|300|0|DIP18;}'
]);
const WARNING =
	'This mod was created for a version of Fabrikor other than 0.2.12.\n' +
	'This version of the tool only supports 0.2.12, meaning there may be inconsistencies between what you see here and in the game.\n\n' +
	"You can change the mod's supported game version in the settings after making sure it works to get rid of this warning.";

async function loadAndExpectWarning() {
	await loadFromMenu(file);
	const message = await waitFor('.notification p');
	assert(message.innerText === WARNING, `warning text, got ${JSON.stringify(message.innerText)}`);
	assert(message.querySelector('strong').textContent === '0.2.12', 'the supported version in bold');
	assert((await waitFor(() => buttonNamed('Continue Editing Older Mod', 'main'))).disabled, 'menu buttons are disabled');
	assert(location.pathname === '/', 'the editor waits for the warning');
}

await loadAndExpectWarning();
$('.notification button[aria-label="Confirm"]').click();
await waitFor(() => location.pathname === '/edit');

// Back to the menu the way the interface moves; the store keeps the mod.
followLink('/');
await waitFor(() => location.pathname === '/');
await loadAndExpectWarning();
await painted();
