// path: /
// The tool's version answer that arrives after Cancel is dropped: the menu keeps offering the mod
// held before, and no editor opens. A second confirmation while the answer is awaited makes no
// second request.
const file = await writeModFile('held.fkmod', [
	modHeader({ name: 'Held Mod', version: '1.0' }),
	DASHES,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;}'
]);
await loadFromMenu(file);
await waitFor(() => location.pathname === '/edit' && $('.package-item'));
click(buttonNamed('Back to menu', 'aside'));
click(await waitFor(() => buttonNamed('New Modification', 'main')));

const fields = await newModFields();
fields.forEach((field, i) => typeInto(field, ['Late Mod', 'Ann', '2.0'][i]));
const slowHost = holdHostAnswers();
click('button[aria-label="Confirm"]');
click('button[aria-label="Confirm"]');
await waitFor(() => slowHost.waiting() === 1);
click('button[aria-label="Cancel"]');
await waitFor(() => location.pathname === '/' && buttonNamed('Load Modification', 'main'));

slowHost.release();
await waitFor(requestsAnswered);
await painted();
assert(location.pathname === '/', `moved on to ${location.pathname}`);
const offered = $$('main button').map((button) => button.textContent.trim());
assert(offered[0] === 'Continue Editing Held Mod', `the menu offers ${offered[0]}`);
