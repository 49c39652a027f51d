// path: /
// The desktop's recently-used list holds only mod files that were loaded or saved, each under
// its real path: not a file of another kind that the menu refused, and not the other name by
// which a mod was reached.
const dir = await e2eHost('tempDir');
const notes = `${dir}/notes.txt`;
await e2eHost('writeFile', { path: notes, text: 'shopping list\n' });
await loadFromMenu(notes);
await waitFor(() => $('.error-p'));

const tiny = await writeModFile('tiny chips.fkmod', [
	modHeader({ author: 'A', version: '1' }),
	DASHES,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;}'
]);
await loadFromMenu(`/proc/self/root${tiny}`);
await waitFor(() => location.pathname === '/edit' && $('tbody tr.package-item'));
const saved = `${dir}/saved copy.fkmod`;
await e2eHost('queueSave', saved);
buttonNamed('Save as…', 'aside').click();
await waitFor(() => e2eHost('exists', { path: saved }));

// The desktop writes its list a moment after a change; the save's entry comes last.
const list = await e2eHost('recentListPath');
const hrefs = async () => {
	const text = (await e2eHost('readFile', { path: list }).catch(() => null))?.text ?? '';
	const entries = new DOMParser().parseFromString(text || '<xbel/>', 'application/xml').querySelectorAll('bookmark');
	return [...entries].map((entry) => entry.getAttribute('href')).sort();
};
await waitFor(async () => (await hrefs()).includes(fileUri(saved)));
const recorded = await hrefs();
assert(JSON.stringify(recorded) === JSON.stringify([fileUri(saved), fileUri(tiny)].sort()), JSON.stringify(recorded));
await painted();
