// path: /
// Closing the window while the page holds unsaved changes asks first, naming the mod. Cancel
// keeps the window; "Save…" runs the page's save and keeps the window open when it fails, and
// closes it once a save has succeeded.
const saves = [];
let saved = false; // the page holds nothing unsaved once its save has succeeded
await stubPageCalls({
	unsavedModName: () => (saved ? null : 'Tiny Chips'),
	saveBeforeClose: () => new Promise((finish) => saves.push(finish))
});
const asked = () => e2eHost('questions');
const stage = () => e2eHost('closeStage');

await e2eHost('answerNextQuestion', { button: 'Cancel', screenshot: 'desktop_close_question' });
await e2eHost('closeWindow');
await waitFor(async () => (await asked())[0]?.answered === 'Cancel');
await waitFor(async () => (await stage()) === 'idle');
const [question] = await asked();
assert(question.primary === 'Save changes to mod \u201cTiny Chips\u201d before closing?', question.primary);
assert(question.secondary === "If you don't save, your changes will be lost.", question.secondary);
assert(JSON.stringify(question.buttons) === '["Close without Saving","Cancel","Save\u2026"]', JSON.stringify(question.buttons));
assert(question.defaultButton === 'Save\u2026', `default ${question.defaultButton}`);
assert(saves.length === 0, 'Cancel saves nothing');

// A save that fails (or is cancelled in its dialog) keeps the window open.
await e2eHost('answerNextQuestion', { button: 'Save\u2026', screenshot: 'desktop_close_question_save' });
await e2eHost('closeWindow');
await waitFor(() => saves.length === 1);
assert((await stage()) === 'saving', 'waiting for the save');
saves[0](false);
await waitFor(async () => (await stage()) === 'idle');

// A save that succeeds closes the window, but only then.
await e2eHost('answerNextQuestion', { button: 'Save\u2026', screenshot: 'desktop_close_question_save' });
await e2eHost('closeWindow');
await waitFor(() => saves.length === 2);
assert((await asked()).length === 3, 'asked each time');
await e2eHost('expectClose');
saved = true;
saves[1](true);
await waitFor(() => false, 30000); // the window closes
