// path: /
// A page that does not say within a second whether it holds changes is asked about anyway, in
// words that name no mod; its late answer changes nothing. A save that never ends does not keep
// the window from closing: closing again asks again.
let hang = true;
await stubPageCalls({
	unsavedModName: () => {
		// Hung: the page's only thread is busy far longer than the host waits.
		const until = performance.now() + 3000;
		while (hang && performance.now() < until);
		return 'Tiny Chips';
	},
	saveBeforeClose: () => new Promise(() => {})
});
const asked = () => e2eHost('questions');
const stage = () => e2eHost('closeStage');

await e2eHost('answerNextQuestion', { button: 'Cancel', screenshot: 'desktop_close_hung' });
await e2eHost('closeWindow');
// This runs again once the page is free: the question was asked and answered meanwhile.
await waitFor(async () => (await asked())[0]?.answered === 'Cancel');
const [question] = await asked();
assert(question.primary === 'Save changes to the mod before closing?', question.primary);
assert(JSON.stringify(question.buttons) === '["Close without Saving","Cancel","Save\u2026"]', JSON.stringify(question.buttons));
// The late answer came in ahead of this request, and was dropped.
assert((await asked()).length === 1 && (await stage()) === 'idle', 'the late answer was dropped');

hang = false;
await e2eHost('answerNextQuestion', { button: 'Save\u2026', screenshot: 'desktop_close_hung_save' });
await e2eHost('closeWindow');
await waitFor(async () => (await stage()) === 'saving');
await e2eHost('answerNextQuestion', { button: 'Close without Saving', screenshot: 'desktop_close_hung_again' });
await e2eHost('expectClose');
await e2eHost('closeWindow');
await waitFor(() => false, 30000); // the window closes
