// path: /
// Saving as a file in a folder that was removed after it was chosen: the host's error text stands
// in red under the title, word for word, and stays after a later save that succeeds.
const file = await writeModFile('tiny.fkmod', [
	modHeader(),
	DASHES,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;}'
]);
await loadFromMenu(file);
await waitFor(() => location.pathname === '/edit' && $('table.package-table tbody'));

const dir = await e2eHost('tempDir');
const gone = `${dir}/gone`;
await e2eHost('mkdir', { path: gone });
await e2eHost('remove', { path: gone });
const save = buttonNamed('Save as…', 'aside');
const target = `${gone}/tiny.fkmod`;
await e2eHost('queueSave', target);
save.click();
const error = await waitFor('p.error-p');
const expected = `path: ${target}: No such file or directory (os error 2)`;
assert(error.textContent === expected, `error text ${error.textContent}`);
assert(error.previousElementSibling === $('h2'), 'the error stands under the title');
assert(getComputedStyle(error).position === 'sticky', 'the error stays in sight while scrolling');

const good = `${dir}/saved.fkmod`;
await e2eHost('queueSave', good);
save.click();
await waitFor(requestsAnswered);
assert(await e2eHost('exists', { path: good }), 'the second save wrote the file');
assert($('p.error-p')?.textContent === expected, 'the error stays after a successful save');
await painted();
