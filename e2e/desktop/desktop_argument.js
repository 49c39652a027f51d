// path: /
// argument: files/tiny_chips.fkmod
// The program started with a mod file (a path relative to the working folder) opens the editor
// with it, as the menu's load flow does, without showing the open dialog.
await waitFor(() => location.pathname === '/edit' && $('table.package-table tbody tr.package-item'));
const names = $$('tbody tr.package-item').map((row) => row.cells[2].textContent);
assert(names.join(',') === '20 pin DIP,300 pin Nova', `packages ${names}`);
assert((await e2eHost('dialogRequests')).length === 0, 'no dialog was shown');

// Back in the menu, the file's mod is the one to continue.
followLink('/');
const resume = await waitFor(() => location.pathname === '/' && $('main button'));
assert(resume.textContent.trim() === 'Continue Editing Tiny Chips', `got ${resume.textContent}`);
await painted();
