// path: /
// With unsaved changes, "New Modification" and "Load Modification" ask first. "Keep Changes" keeps
// the mod and the menu; "Discard Changes" goes on with the load, and the loaded mod counts as
// unchanged. The picture shows the question.
const file = await writeModFile('tiny.fkmod', [
	modHeader(),
	DASHES,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'24 pin Zed|50|10|10|1|1|1|1|5000|0|DIP24;}'
]);
await loadFromMenu(file);
await waitFor(() => location.pathname === '/edit' && $('.package-item'));
click('tbody tr.package-item button[aria-label="Delete package"]');
click(await waitFor(() => buttonNamed('Back to menu', 'aside')));

const question = () => $('.notification p')?.textContent.trim();
click(await waitFor(() => buttonNamed('New Modification', 'main')));
await waitFor(() => question() === 'The mod “Tiny Chips” has unsaved changes.Creating a new mod discards them.');
assert(buttonNamed('Load Modification', 'main').disabled, 'the menu waits for the answer');
click(buttonNamed('Keep Changes', '.notification'));
await waitFor(() => !$('.notification'));
assert(location.pathname === '/' && buttonNamed('Continue Editing Tiny Chips', 'main'), 'kept');

await e2eHost('queueOpen', [file]);
click(buttonNamed('Load Modification', 'main'));
await waitFor(() => question() === 'The mod “Tiny Chips” has unsaved changes.Loading another mod discards them.');
assert((await e2eHost('dialogRequests')).length === 1, 'no dialog before the answer');
await painted();
click(buttonNamed('Discard Changes', '.notification'));
await waitFor(() => location.pathname === '/edit' && $$('tbody tr.package-item').length === 2);
assert(!$('aside button[aria-label="Save mod file (unsaved changes)"]'), 'the loaded mod is unchanged');

// Back in the menu the question comes up again once something changed; it stays for the picture.
click('tbody tr.package-item button[aria-label="Delete package"]');
click(buttonNamed('Back to menu', 'aside'));
click(await waitFor(() => buttonNamed('Load Modification', 'main')));
await waitFor(() => question()?.startsWith('The mod “Tiny Chips” has unsaved changes.'));
await settled();
await painted();
