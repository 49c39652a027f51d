// path: /
// Closing the window with unsaved changes asks, naming the mod; "Save…" runs the editor's save
// flow through the save dialog and the window closes once the file is written. The bytes on disk
// are checked the moment the page's save has finished, before the window goes.
const header = modHeader();
const file = await writeModFile('tiny.fkmod', [header, DASHES, 'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'24 pin Zed|50|10|10|1|1|1|1|5000|0|DIP24;}']);
await loadFromMenu(file);
await waitFor(() => location.pathname === '/edit' && $$('tbody tr.package-item').length === 2);
click('tbody tr.package-item button[aria-label="Delete package"]');
// Closing from another screen: the page moves to the editor to save.
click(buttonNamed('Back to menu', 'aside'));
await waitFor(() => buttonNamed('Load Modification', 'main'));
assert(window.fkPage.unsavedModName() === 'Tiny Chips', 'the page names its unsaved mod');

const saved = `${await e2eHost('tempDir')}/saved.fkmod`;
await e2eHost('queueSave', saved);
let checked = '';
const save = window.fkPage.saveBeforeClose;
window.fkPage.saveBeforeClose = async () => {
	const written = await save();
	const { text } = await e2eHost('readFile', { path: saved });
	checked = text === [header, DASHES, 'Packages{', '24 pin Zed|50|10|10|1|1|1|1|5000|0|DIP24;}'].join('\n') ? 'ok' : text;
	return written && checked === 'ok';
};
await e2eHost('answerNextQuestion', { button: 'Save\u2026', screenshot: 'desktop_close_save_question' });
await e2eHost('expectClose');
await e2eHost('closeWindow');
await waitFor(() => checked, 30000);
assert(checked === 'ok', `saved text:\n${checked}`);
const [question] = await e2eHost('questions');
assert(question.primary === 'Save changes to mod \u201cTiny Chips\u201d before closing?', question.primary);
assert(question.secondary === "If you don't save, your changes will be lost.", question.secondary);
await waitFor(() => false, 30000); // the window closes
