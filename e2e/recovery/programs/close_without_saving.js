// path: /
// A program of its own, started by recovery_close_without_saving.js: once its recovery copy of an
// unsaved change is written, the window is closed with "Close without Saving".
const header = '[Author: Ann][Name: Tiny Chips][Mod Version: 1.2][Supported Version: 0.2.12][Tool Version: 1.0.0]';
const file = await writeModFile('tiny.fkmod', [header, DASHES, 'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'24 pin Zed|50|10|10|1|1|1|1|5000|0|DIP24;}']);
await loadFromMenu(file);
await waitFor(() => location.pathname === '/edit' && $$('tbody tr.package-item').length === 2);
click('tbody tr.package-item button[aria-label="Delete package"]');
await waitFor(async () => (await recoveryCopies()).length === 1);
await e2eHost('answerNextQuestion', { button: 'Close without Saving', screenshot: 'recovery_close_without_saving_question' });
await e2eHost('expectClose');
await e2eHost('closeWindow');
await new Promise(() => {}); // the window closes
