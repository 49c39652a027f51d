// path: /
// The menu by keyboard: Tab reaches the buttons, which draw the ring and their shortcut's tooltip.
// Ctrl+O loads a mod of another game version; the warning's button takes the focus, so that Enter
// answers it and opens the editor. Back in the menu, the screenshot shows the ring on "New
// Modification".
const newMod = await waitFor(() => buttonNamed('New Modification', 'main'));
const load = buttonNamed('Load Modification', 'main');

await press('Tab');
assertFocused(newMod, 'New Modification');
await press('Tab');
assertFocused(load, 'Load Modification');
await waitFor(() => getComputedStyle(load, '::before').opacity === '1');
assert(tooltipText(load) === 'Ctrl+O', 'the tooltip names the shortcut');

const file = await writeModFile('old.fkmod', [
	'[Author: Ann][Name: Old Chips][Mod Version: 1.0][Supported Version: 0.2.11][Tool Version: 1.0.0]',
	DASHES,
	'Packages{',
	'20 pin DIP|1|2|3|4|5|6|1|300|0|DIP18;}'
]);
await e2eHost('queueOpen', [file]);
await press('ctrl+o');
const ok = await waitFor('.notification button');
assertFocused(ok, "the warning's button");
await press('Return');
await waitFor(() => location.pathname === '/edit' && $('table.package-table'));

// Back in the menu by keys: the sidebar's last entry; then Tab reaches the buttons again.
await pressUntilFocused('Tab', buttonNamed('Back to menu', 'aside'), 'Back to menu');
await press('Return');
const resume = await waitFor(() => buttonNamed('Continue Editing Old Chips', 'main'));
await press('Tab', 'Tab');
assertFocused(buttonNamed('New Modification', 'main'), 'New Modification');
assert(resume.isConnected, 'the mod is offered for further editing');
await settled();
