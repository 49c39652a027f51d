// path: /
// A new mod saved before its first package is written with its bare packages opener as the last
// line, and loads back from the menu into the editor. Saved, it counts as unchanged: going back
// to the menu and on to a new mod asks nothing.
click(await waitFor(() => buttonNamed('New Modification', 'main')));
const fields = await newModFields();
fields.forEach((field, i) => typeInto(field, ['Empty Start', 'Ann', '0.1'][i]));
click('button[aria-label="Confirm"]');
await waitFor(() => location.pathname === '/edit' && $('.package-add-item'));
const saveEntry = () => $$('aside button').find((button) => button.textContent.trim() === 'Save mod file');
assert(!saveEntry().querySelector('.unsaved-dot'), 'a new mod is unchanged until its first change');

const path = `${await e2eHost('tempDir')}/empty start.fkmod`;
await e2eHost('queueSave', path);
click(saveEntry());
const { text } = await waitFor(async () => (await e2eHost('exists', { path })) && e2eHost('readFile', { path }));
const expected = [modHeader({ name: 'Empty Start', version: '0.1' }),
	DASHES, 'Packages{'].join('\n');
assert(text === expected, `saved text:\n${text}`);

click(buttonNamed('Back to menu', 'aside'));
await loadFromMenu(path);
await waitFor(() => location.pathname === '/edit' && $('h2')?.textContent === 'Empty Start[0.1]');
assert(!$('p.error-p') && !$('.notification'), 'loaded without a message');
assert($$('tbody tr.package-item').length === 0 && $('.package-add-item'), 'an empty table');
await painted();
