// path: /
// A program of its own, started by another scenario: loads a mod, changes it (a package deleted,
// a design cost emptied), waits until its recovery copy holds the changes, puts that copy beside
// the run's files as kept.json for the starter, and waits to be killed.
const dir = await e2eHost('tempDir');
const header = modHeader();
const file = await writeModFile('tiny.fkmod', [header, DASHES, 'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'24 pin Zed|50|10|10|1|1|1|0|5000|0|DIP24;}',
	'Research{',
	'24 pin Zed|CPU|DIP|5000|100|100|1970|1|3|1|0;}']);
await loadFromMenu(file);
await waitFor(() => location.pathname === '/edit' && $$('tbody tr.package-item').length === 2);
click($$('tbody tr.package-item').find((row) => row.textContent.includes('20 pin DIP')).querySelector('button[aria-label="Delete package"]'));
click(await waitFor(() => $$('tbody tr.package-item').find((row) => row.textContent.includes('24 pin Zed'))));
await waitFor('.package-form');
typeInto(packageField('Design cost'), '');
click('.package-form button[aria-label="Confirm"]');
await waitFor(() => !$('.package-form'));

// The copy is written once the mod has stayed unchanged for a moment.
const kept = await waitFor(async () =>
	(await recoveryCopies()).find(({ copy }) => copy.mod.packages.length === 1 && copy.mod.packages[0].cost === null)?.text);
const copy = JSON.parse(kept);
assert(copy.name === 'Tiny Chips' && copy.file === file, `the copy names the mod and its file: ${kept.slice(0, 200)}`);
await e2eHost('writeFile', { path: `${dir}/kept.json`, text: kept });
await new Promise(() => {}); // killed here
