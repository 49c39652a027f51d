// path: /
// Edits in an open package form are unsaved work: closing asks. "Save…" confirms the form through
// its own checks first: a refusal shows its message and keeps the window open; once the form
// accepts, the file holds the edited field and the window closes.
const header = '[Author: Ann][Name: Tiny Chips][Mod Version: 1.2][Supported Version: 0.2.12][Tool Version: 1.0.0]';
const file = await writeModFile('tiny.fkmod', [header, DASHES, 'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;}']);
await loadFromMenu(file);
click(await waitFor(() => $('tbody tr.package-item')));
await waitFor('.package-form');
assert(window.fkPage.unsavedModName() === null, 'an unchanged form holds nothing unsaved');
typeInto(packageField('Design cost'), '777');
typeInto(packageField('Pin count'), '');
await waitFor(() => window.fkPage.unsavedModName() === 'Tiny Chips');
const stage = () => e2eHost('closeStage');
const asked = () => e2eHost('questions');

// The pin count is refused: its message shows, nothing is saved, the window stays.
await e2eHost('answerNextQuestion', { button: 'Save\u2026', screenshot: 'desktop_close_open_form_question' });
await painted();
await e2eHost('closeWindow');
await waitFor(() => $('.notification p')?.textContent.startsWith('Pin count must be between'));
await waitFor(async () => (await stage()) === 'idle');
const [question] = await asked();
assert(question.primary === 'Save changes to mod \u201c\u2068Tiny Chips\u2069\u201d before closing?', question.primary);
assert(!(await e2eHost('dialogRequests')).some((request) => request.kind === 'save'), 'no save dialog after the refusal');
assert($('.package-form'), 'the form stays open');

click('.notification button');
await waitFor(() => !$('.notification'));
typeInto(packageField('Pin count'), '20');
const verdict = await judgeSaveBeforeClose(file, (text) => (text.includes('\n20 pin DIP|777|5|') ? 'ok' : text));
await e2eHost('answerNextQuestion', { button: 'Save\u2026', screenshot: 'desktop_close_open_form_save' });
await e2eHost('expectClose');
await painted();
await e2eHost('closeWindow');
const checked = await waitFor(verdict, 30000);
assert(checked === 'ok', `saved text:\n${checked}`);
await waitFor(() => false, 30000); // the window closes
