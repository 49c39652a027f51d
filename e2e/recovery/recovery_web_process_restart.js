// path: /
// When the page's web process ends while the mod has unsaved changes and its recovery copy is
// written, the host's notice says the changes were kept, and the restarted interface offers them
// at once. The scenario runs twice: before the end of the process, and in the page that comes back.
const dir = await e2eHost('tempDir');
const ended = `${dir}/ended`;
if (!(await e2eHost('exists', { path: ended }))) {
	await holdUnsavedDeletion();
	await waitFor(async () => (await recoveryCopies()).length === 1);
	await e2eHost('writeFile', { path: ended, text: '' });
	await e2eHost('endWebProcess');
	await new Promise(() => {}); // the process ends under this run
}

const offer = await waitFor('.recovery-offer');
assert(/^Unsaved changes to the mod “Tiny Chips” were recovered \(.+\)\.$/.test(offer.querySelector('p').textContent.trim()),
	`offer: ${offer.textContent}`);
const notices = (await e2eHost('visibleWindows')).filter((window) => 'text' in window);
assert(
	notices.length === 1 &&
		notices[0].text === 'The interface stopped and was restarted.' &&
		notices[0].secondary === 'Unsaved changes were kept: the main menu offers to restore them.',
	`the notice says the changes were kept, got ${JSON.stringify(notices)}`
);
assert(await e2eHost('answerDialog', { title: '', accept: true }), 'the notice has a button');
await waitFor(async () => (await e2eHost('visibleWindows')).every((window) => !('text' in window)));
click(buttonNamed('Restore', '.recovery-offer'));
await waitFor(() => location.pathname === '/edit' && $$('tbody tr.package-item').length === 1);
assert($('tbody tr.package-item').textContent.includes('24 pin Zed'), 'the deleted package stays deleted');
assert($('.unsaved-dot'), 'the restored mod is marked as unsaved');
assert((await recoveryCopies()).length === 1, 'its copy is kept while it is unsaved');
await painted();
