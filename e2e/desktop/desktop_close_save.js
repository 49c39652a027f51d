// path: /
// Closing the window with unsaved changes asks, naming the mod; "Save…" runs the page's save
// flow, which writes the file the mod was loaded from, and the window closes once it is written. The bytes on disk
// are checked the moment the page's save has finished, before the window goes.
const header = modHeader();
await holdUnsavedDeletion(header);
// Closing from another screen: the page saves from there, without moving to the editor.
click(buttonNamed('Back to menu', 'aside'));
await waitFor(() => buttonNamed('Load Modification', 'main'));
assert(window.fkPage.unsavedModName() === 'Tiny Chips', 'the page names its unsaved mod');

const saved = `${await e2eHost('tempDir')}/tiny.fkmod`;
const verdict = await judgeSaveBeforeClose(saved, (text) => {
	const expected = [header, DASHES, 'Packages{', '24 pin Zed|50|10|10|1|1|1|1|5000|0|DIP24;}'].join('\n');
	return text !== expected ? text : location.pathname === '/' ? 'ok' : `moved to ${location.pathname}`;
});
await e2eHost('answerNextQuestion', { button: 'Save\u2026', screenshot: 'desktop_close_save_question' });
await e2eHost('expectClose');
await e2eHost('closeWindow');
const checked = await waitFor(verdict, 30000);
assert(checked === 'ok', `saved text:\n${checked}`);
const [question] = await e2eHost('questions');
assert(question.primary === 'Save changes to mod \u201c\u2068Tiny Chips\u2069\u201d before closing?', question.primary);
assert(question.secondary === "If you don't save, your changes will be lost.", question.secondary);
await waitFor(() => false, 30000); // the window closes
