// path: /
// "Close without Saving" closes the window at once, without saving.
let saved = false;
await stubPageCalls({ unsavedModName: () => 'Tiny Chips', saveBeforeClose: async () => (saved = true) });
await e2eHost('answerNextQuestion', { button: 'Close without Saving', screenshot: 'desktop_close_discard' });
await e2eHost('expectClose');
await e2eHost('closeWindow');
await waitFor(() => saved, 30000);
throw new Error('"Close without Saving" saved');
