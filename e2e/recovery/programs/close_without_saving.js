// path: /
// A program of its own, started by recovery_close_without_saving.js: once its recovery copy of an
// unsaved change is written, the window is closed with "Close without Saving".
await holdUnsavedDeletion();
await waitFor(async () => (await recoveryCopies()).length === 1);
await e2eHost('answerNextQuestion', { button: 'Close without Saving', screenshot: 'recovery_close_without_saving_question' });
await e2eHost('expectClose');
await e2eHost('closeWindow');
await new Promise(() => {}); // the window closes
