// path: /
// Only the answer to the close question on screen may close the window: a save begun from an
// earlier question that ends later closes nothing. A save that answers "saved" closes it only
// once the page says nothing is unsaved: a change made while it ran brings the question back.
let unsaved = 'Tiny Chips';
const saves = []; // each save's way to answer, in order
await stubPageCalls({
	unsavedModName: () => unsaved,
	saveBeforeClose: () => new Promise((answer) => saves.push(answer))
});
const asked = () => e2eHost('questions');
const stage = () => e2eHost('closeStage');
const answered = async (question, button) => (await asked())[question - 1]?.answered === button;

// "Save…" starts a save that is held; closing again asks again, and the user cancels.
await e2eHost('answerNextQuestion', { button: 'Save\u2026', screenshot: 'desktop_close_late_save' });
await e2eHost('closeWindow');
await waitFor(async () => saves.length === 1 && (await stage()) === 'saving');
await e2eHost('answerNextQuestion', { button: 'Cancel', screenshot: 'desktop_close_late_save_again' });
await e2eHost('closeWindow');
await waitFor(async () => (await answered(2, 'Cancel')) && (await stage()) === 'idle');

// The first save ends with everything saved; its answer belongs to a question answered since.
unsaved = null;
saves[0](true);
await painted(); // the answer has reached the host before the requests below
assert((await stage()) === 'idle', 'the late answer changed nothing');
assert((await asked()).length === 2, 'the late answer asked nothing');

// "Save…" once more: the save answers "saved" while a change made meanwhile is unsaved.
unsaved = 'Tiny Chips';
await e2eHost('answerNextQuestion', { button: 'Save\u2026', screenshot: 'desktop_close_late_save_third' });
await e2eHost('closeWindow');
await waitFor(async () => saves.length === 2 && (await stage()) === 'saving');
await e2eHost('answerNextQuestion', { button: 'Cancel', screenshot: 'desktop_close_late_save_unsaved' });
saves[1](true);
await waitFor(async () => (await answered(4, 'Cancel')) && (await stage()) === 'idle');
const [, , , again] = await asked();
assert(again.primary === 'Save changes to mod \u201cTiny Chips\u201d before closing?', again.primary);

// Nothing unsaved: closing closes.
unsaved = null;
await e2eHost('expectClose');
await e2eHost('closeWindow');
await waitFor(() => false, 30000); // the window closes
