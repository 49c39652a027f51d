// path: /
// Closing the window while the page holds nothing unsaved closes it at once, without a question;
// the program ends with status 0.
await waitFor(() => window.fkPage?.openFile && $('footer a')?.textContent.startsWith('v1'));
await e2eHost('expectClose');
await e2eHost('closeWindow');
// The window closes; were a question asked instead, it would be on record here.
await waitFor(async () => (await e2eHost('questions')).length > 0, 30000);
throw new Error('a question was asked');
