// path: /
// Loading a file written in the mod file format opens the editor at once; back in the menu, the
// loaded mod is offered for further editing.
const file = await writeModFile('tiny.fkmod', [
	modHeader({ author: 'Some Modder' }),
	DASHES,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'300 pin Nova|250000|30|42.5|10|8|6|0|1500000|3|PGAGold;}',
	'Research{',
	'300 pin Nova|CPU|Custom|150000|400|900|1995|1|36.5|1|0;}'
]);
await loadFromMenu(file);
await waitFor(() => location.pathname === '/edit');

const [asked] = await e2eHost('dialogRequests');
assert(asked.kind === 'open' && asked.multiple === false && asked.title === null, 'one file, no title');
assert(JSON.stringify(asked.filters) === '[{"extensions":["fkmod"],"name":"Mod file"}]', JSON.stringify(asked.filters));

// Back to the menu the way the interface moves.
followLink('/');
const resume = await waitFor(() => location.pathname === '/' && $('main button'));
assert(resume.textContent.trim() === 'Continue Editing Tiny Chips', `got ${resume.textContent}`);
await painted();
