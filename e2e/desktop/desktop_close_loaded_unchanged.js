// path: /
// A mod as it was loaded holds nothing unsaved: closing the window closes it at once, without a
// question.
const file = await writeModFile('tiny.fkmod', [
	modHeader(),
	DASHES, 'Packages{', '20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;}']);
await loadFromMenu(file);
await waitFor(() => location.pathname === '/edit' && $('tbody tr.package-item'));
assert(window.fkPage.unsavedModName() === null, 'nothing unsaved');
await e2eHost('expectClose');
await e2eHost('closeWindow');
// The window closes; were a question asked instead, it would be on record here.
await waitFor(async () => (await e2eHost('questions')).length > 0, 30000);
throw new Error('a question was asked');
