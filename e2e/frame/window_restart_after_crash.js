// path: /
// When the page's web process ends, the host loads the interface again at its start page and
// tells the user that it stopped and was restarted. The scenario runs twice: before the end of
// the process, and again in the page that comes back.
const dir = await e2eHost('tempDir');
const ended = `${dir}/ended`;
if (!(await e2eHost('exists', { path: ended }))) {
	await waitFor(() => buttonNamed('New Modification', 'main'));
	followLink('/new');
	await waitFor(() => location.pathname === '/new');
	await e2eHost('writeFile', { path: ended, text: '' });
	await e2eHost('endWebProcess');
	await new Promise(() => {}); // the process ends under this run
}

await waitFor(() => buttonNamed('Load Modification', 'main'));
assert(location.pathname === '/', `the interface starts afresh at its start page, not ${location.pathname}`);
const notices = (await e2eHost('visibleWindows')).filter((window) => 'text' in window);
assert(
	notices.length === 1 &&
		notices[0].text === 'The interface stopped and was restarted.' &&
		notices[0].secondary === 'Unsaved changes may be lost.',
	`one notice tells the user, got ${JSON.stringify(notices)}`
);
// The restarted page is served like the first one.
assert((await hostCall('appVersion')) === '1.0.0', 'the host answers the restarted page');
assert(await e2eHost('answerDialog', { title: '', accept: true }), 'the notice has a button');
await waitFor(async () => (await e2eHost('visibleWindows')).every((window) => !('text' in window)));
await painted();
