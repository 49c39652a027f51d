// path: /
// Files that were loaded or saved appear in the desktop's recently-used list (here the
// harness's own), as mod files of this program; a file that could not be read does not.
const tiny = await writeModFile('tiny chips.fkmod', [
	modHeader({ author: 'A', version: '1' }),
	DASHES,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;}'
]);
const missing = `${await e2eHost('tempDir')}/missing.fkmod`;
await loadFromMenu(missing);
await waitFor(() => $('.error-p'));
await loadFromMenu(tiny);
await waitFor(() => location.pathname === '/edit' && $('tbody tr.package-item'));
const saved = `${await e2eHost('tempDir')}/saved copy.fkmod`;
await e2eHost('queueSave', saved);
buttonNamed('Save as…', 'aside').click();
await waitFor(() => e2eHost('exists', { path: saved }));

// The desktop writes its list a moment after a change.
const list = await e2eHost('recentListPath');
const entries = () =>
	e2eHost('readFile', { path: list }).then(
		({ text }) => [...new DOMParser().parseFromString(text, 'application/xml').querySelectorAll('bookmark')],
		() => []
	);
const recent = await waitFor(async () => {
	const found = await entries();
	return found.length === 2 && found;
});
const hrefs = recent.map((entry) => entry.getAttribute('href')).sort();
assert(JSON.stringify(hrefs) === JSON.stringify([fileUri(saved), fileUri(tiny)].sort()), JSON.stringify(hrefs));
for (const entry of recent) {
	const type = entry.getElementsByTagName('mime:mime-type')[0]?.getAttribute('type');
	assert(type === 'application/x-fkmod', `type ${type}`);
	const [app] = entry.getElementsByTagName('bookmark:application');
	assert(app?.getAttribute('name') === 'FK Mod Tool', `application ${app?.getAttribute('name')}`);
	assert(app?.getAttribute('exec') === "'fk-mod-tool %f'", `exec ${app?.getAttribute('exec')}`);
}
await painted();
