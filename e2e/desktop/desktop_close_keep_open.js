// path: /
// Closing with unsaved changes: Cancel keeps the window and the mod; "Save…" whose write fails
// (a folder has taken the loaded file's place) keeps it too, with the failure showing; a save
// refused before its write (research entries but no packages) keeps it with the message showing;
// "Close without Saving" then closes it.
const file = await writeModFile('tiny.fkmod', [
	modHeader(),
	DASHES, 'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'300 pin Nova|250000|30|42.5|10|8|6|0|1500000|3|PGAGold;}',
	'Research{',
	'300 pin Nova|CPU|Custom|150000|400|900|1995|1|36.5|1|0;',
	'Orphan|CPU|Custom|1|2|3|4|1|5|1|6;}']);
await loadFromMenu(file);
await waitFor(() => location.pathname === '/edit' && $$('tbody tr.package-item').length === 2);
const deleteFirstRow = () => click('tbody tr.package-item button[aria-label="Delete package"]');
const stage = () => e2eHost('closeStage');
const asked = () => e2eHost('questions');
const saveDialogs = async () => (await e2eHost('dialogRequests')).filter((request) => request.kind === 'save').length;
deleteFirstRow();
await waitFor(() => window.fkPage.unsavedModName() === 'Tiny Chips');

await e2eHost('answerNextQuestion', { button: 'Cancel', screenshot: 'desktop_close_keep_open_question' });
await painted(); // the question's picture shows the page as it is now
await e2eHost('closeWindow');
await waitFor(async () => (await asked())[0]?.answered === 'Cancel');
await waitFor(async () => (await stage()) === 'idle');
assert($$('tbody tr.package-item').length === 1, 'the mod is as it was');

// The save to the loaded file fails: the window stays, with the failure under the title.
await e2eHost('remove', { path: file });
await e2eHost('mkdir', { path: file });
await e2eHost('answerNextQuestion', { button: 'Save\u2026', screenshot: 'desktop_close_keep_open_save' });
await painted();
await e2eHost('closeWindow');
await waitFor(async () => (await asked()).length === 2 && $('.error-p') && (await stage()) === 'idle');
assert(window.fkPage.unsavedModName() === 'Tiny Chips', 'still unsaved');
assert((await saveDialogs()) === 0, 'the loaded file is saved without a dialog');

// Only research is left: the save is refused before any dialog, with its message.
deleteFirstRow();
await waitFor(() => $$('tbody tr.package-item').length === 0);
await e2eHost('answerNextQuestion', { button: 'Save\u2026', screenshot: 'desktop_close_keep_open_refused' });
await painted();
await e2eHost('closeWindow');
await waitFor(() => $('.notification p')?.textContent.startsWith('This mod has research entries but no packages'));
await waitFor(async () => (await stage()) === 'idle');
assert((await saveDialogs()) === 0, 'no save dialog');

await e2eHost('answerNextQuestion', { button: 'Close without Saving', screenshot: 'desktop_close_keep_open_discard' });
await e2eHost('expectClose');
await painted();
await e2eHost('closeWindow');
await waitFor(() => false, 30000); // the window closes
