// path: /
// A mod without packages shows only the add row, in a narrower table with square corners; the
// pointer over the sidebar unfolds its labels.
const file = await writeModFile('empty.fkmod', [
	modHeader({ name: 'Blank Slate', version: '0.1' }),
	DASHES,
	'Packages{'
]);
await loadFromMenu(file);
const table = await waitFor(() => location.pathname === '/edit' && $('table.package-table'));

assert(!$('thead') && !$('tbody'), 'no head and no body without packages');
const width = table.getBoundingClientRect().width / $('main').getBoundingClientRect().width;
assert(Math.abs(width - 0.55) < 0.01, `55% of the main area wide, got ${width}`);
assert(getComputedStyle(table).borderTopLeftRadius === '0px', 'square corners');
const add = $('td.package-add-item button');
assert(add.getAttribute('aria-label') === 'Add package', 'the add button is named');
assert(getComputedStyle(add).marginTop === '0px', 'no gap above the add button');

const entry = buttonNamed('Mod settings', 'aside');
await pointAt(entry, 20);
await waitFor(() => $('aside').classList.contains('aside-expand'));
await settled($('aside')); // the labels unfold
const label = entry.querySelector('.btn-menu-text');
assert(label.getBoundingClientRect().width > 50, 'the label is unfolded');
await painted();
