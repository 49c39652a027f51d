// path: /
// bus: session
// What screen readers are told about a focused control with a tooltip, read from the desktop's
// accessibility bus: its name is its label alone, the tooltip's text stays out of it (a shortcut
// is in aria-keyshortcuts), and the sidebar's Undo describes its step.
async function focusedAccessible(element) {
	// The bus hears of a focus change a moment after the page: wait until it names a button. On a
	// busy machine the bus itself can start late, and the probe then fails to reach it: ask again.
	return waitFor(async () => {
		const focused = await e2eHost('focusedAccessible').catch(() => null);
		return focused?.role === 'push button' && document.activeElement === element && focused;
	});
}

async function assertNamedByLabel(element, label, description = '') {
	assertFocused(element, label);
	await waitFor(() => getComputedStyle(element, '::before').opacity === '1');
	assert(tooltipText(element) === element.dataset.tooltip, `the tooltip still draws "${element.dataset.tooltip}"`);
	const focused = await focusedAccessible(element);
	assert(focused.name === label, `the name is "${focused.name}", not "${label}"`);
	assert(focused.description === description, `the description is "${focused.description}"`);
}

const newMod = await waitFor(() => buttonNamed('New Modification', 'main'));
const load = buttonNamed('Load Modification', 'main');
await press('Tab');
await assertNamedByLabel(newMod, 'New Modification');
await press('Tab');
await assertNamedByLabel(load, 'Load Modification');

const file = await writeModFile('tiny.fkmod', [
	modHeader(),
	DASHES,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'40 pin PLCC|90000|12|12.5|20|9|7|1|20000|1|PLCC48;}'
]);
await e2eHost('queueOpen', [file]);
await press('ctrl+o');
await waitFor(() => location.pathname === '/edit' && $('table.package-table tbody'));

// A deletion gives Undo a step to name.
const bin = $$('tbody tr.package-item')[1].querySelector('button[aria-label="Delete package"]');
await pressUntilFocused('Tab', bin, "40 pin PLCC's bin");
await press('Return');
await waitFor(() => $$('tbody tr.package-item').length === 1);
const save = buttonNamed('Save mod file', 'aside');
await pressUntilFocused('shift+Tab', save, 'Save mod file');
await assertNamedByLabel(save, 'Save mod file (unsaved changes)');
await press('Tab');
await assertNamedByLabel(buttonNamed('Save as…', 'aside'), 'Save as…');
const undo = buttonNamed('Undo', 'aside');
await press('Tab');
await assertNamedByLabel(undo, 'Undo', 'Undo: deletion of “40 pin PLCC”');
