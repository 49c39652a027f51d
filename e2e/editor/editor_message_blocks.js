// path: /
// A message blocks the screen behind it: while the save refusal is up, a real click on the sidebar
// or on the add row reaches neither, the sidebar does not unfold under the pointer, and Tab stays
// on the message's button. The screenshot shows the refusal above the sidebar, which stays folded.
const file = await writeModFile('tiny.fkmod', [
	modHeader(),
	DASHES,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;}',
	'Research{',
	'Other|CPU|DIP|5000|100|100|1970|0|3|0|0;}'
]);
await loadFromMenu(file);
await waitFor(() => location.pathname === '/edit' && $('tbody tr.package-item'));

// The mod keeps a research entry and loses its only package: it cannot be saved.
click('button[aria-label="Delete package"]');
await waitFor(() => !$('tbody tr.package-item'));
const entry = (label) => buttonNamed(label, 'aside');
// Seen first, on the document, before anything in the page can act on them.
const clicked = [];
document.addEventListener('click', (event) => clicked.push(event.target), true);
async function clickWithPointer(element) {
	await pointAt(element);
	const before = clicked.length;
	await e2eHost('xdotool', [['click', '1']]);
	await waitFor(() => clicked.length > before);
	await painted();
	return clicked.at(-1);
}
await clickWithPointer(entry('Save mod file'));
const message = await waitFor('.overlay.notification-layer');
const confirm = message.querySelector('button[aria-label="Confirm"]');
assert(document.activeElement === confirm, "the message's button has the focus after the click");
assert(message.textContent.includes('a mod file without packages cannot be loaded again'), `message: ${message.textContent}`);

for (const [what, target] of [['Back to menu', entry('Back to menu')], ['the add row', $('button.add-btn')]]) {
	const reached = await clickWithPointer(target);
	assert(message.contains(reached), `a click on ${what} reached ${reached.outerHTML.slice(0, 80)}`);
	assert(location.pathname === '/edit' && $('.overlay.notification-layer') === message, `the click on ${what} acted`);
}
await pointAt(entry('Preview R&D'));
await painted();
assert(!$('aside.aside-expand'), 'the sidebar unfolds under the pointer');

// The clicks beside the message took the focus from its button: Tab brings it back, and Tab and
// Shift+Tab stay there.
for (const keys of ['Tab', 'Tab', 'shift+Tab']) {
	await press(keys);
	assert(document.activeElement === confirm, `${keys} left the message for ${document.activeElement?.outerHTML.slice(0, 80)}`);
}
// The pointer rests beside the message, over the sidebar, for the picture.
await pointAt(entry('Mod settings'));
await painted();
