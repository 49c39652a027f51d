// path: /
// A file with two packages of one name, two research boxes on one place and a research entry of
// no package: the sidebar's "Check mod" counts them and its panel lists them. "Open" reaches the
// later package of the shared name and the box in the preview; "Remove", pressed by keyboard,
// takes the entry away, and the saved file no longer holds it. Screenshots: the table with its
// rows' marks, and the panel with the problems left.
const packages = [
	'20 pin Twin|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'20 pin Twin|1300|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'300 pin Nova|250000|30|42.5|10|8|6|0|1500000|3|PGAGold;',
	'48 pin Plate|90000|12|12.5|20|9|7|0|20000|1|PLCC48;}'
];
const kept = ['300 pin Nova|CPU|Custom|150000|400|900|1995|1|36.5|1|0;', '48 pin Plate|CPU|Custom|90000|300|700|1990|1|36.5|1|0;'];
const header = [modHeader(), DASHES, 'Packages{', ...packages, 'Research{'];
const file = await writeModFile('troubled.fkmod', [...header, kept[0], '64 pin Ghost|CPU|Custom|1000|10|0|1990|1|20|1|0;', `${kept[1]}}`]);
await loadFromMenu(file);
await waitFor(() => location.pathname === '/edit' && $('table.package-table tbody'));

const entry = () => $('aside button[aria-label^="Check mod"]');
// The check follows the table's first paint.
await waitFor(() => entry().getAttribute('aria-label') === 'Check mod: 2 errors, 3 warnings');
const badges = $$('aside .badge').map((badge) => `${badge.textContent}:${getComputedStyle(badge).backgroundColor}`);
assert(badges.join() === '2:rgb(211, 47, 47),3:rgb(255, 179, 0)', `badges ${badges}`);
const marked = $$('tbody tr.package-item').map((row) => row.querySelector('.problem-mark')?.getAttribute('aria-label') ?? '');
assert(marked[0] === 'Errors: Another package of this mod has the same name.', `Twin's mark: ${marked[0]}`);
assert(marked[2].startsWith('Warnings: Its box in the research tree covers'), `Nova's mark: ${marked[2]}`);
await decoded($$('tbody img'), 'the package pictures');
await snapshot('check_mod_table_marks');

const rows = () => $$('.problems li').map((item) => `${item.querySelector('bdi').textContent}|${item.querySelector('button').textContent.trim()}`);
const fix = (name, text) =>
	$$('.problems li').find((item) => item.querySelector('bdi').textContent === name && item.textContent.includes(text)).querySelector('button');
async function openCheck() {
	click(await waitFor(entry));
	await waitFor('.problems');
}

await openCheck();
const heads = $$('.problems h3').map((head) => head.textContent);
assert(heads.join() === '2 errors,3 warnings', `sections ${heads}`);
assert(rows().join() === '20 pin Twin|Open,20 pin Twin|Open,300 pin Nova|Open,48 pin Plate|Open,64 pin Ghost|Remove', rows().join());

// The later package of the shared name opens as itself.
click(fix('20 pin Twin', 'same name').closest('li').nextElementSibling.querySelector('button'));
await waitFor(() => $('main h3')?.textContent === '20 pin Twin');
assert(packageField('Design cost').value === '1300', `the second Twin opens, cost ${packageField('Design cost').value}`);
click('main button[aria-label="Cancel"]');
await waitFor(() => laidOut('table.package-table'));

// A placement problem opens the preview on the box, in view and ringed.
await openCheck();
click(fix('48 pin Plate', 'covers'));
const shown = await waitFor('.box.shown-box');
const area = $('.bg').getBoundingClientRect();
const box = shown.getBoundingClientRect();
assert(box.left >= area.left && box.right <= area.right && box.top >= area.top && box.bottom <= area.bottom, 'the box is in view');
assert(getComputedStyle(shown).outlineStyle === 'solid', 'the box is ringed');
click('section button[aria-label="Close"]');
await waitFor('table.package-table');

// "Remove" by keyboard; the focus goes on to the row that takes its place.
await openCheck();
const remove = fix('64 pin Ghost', 'belongs to no package');
remove.focus();
await press('Return');
await waitFor(() => !rows().some((row) => row.startsWith('64 pin Ghost')));
assert(entry().getAttribute('aria-label') === 'Check mod: 2 errors, 2 warnings', entry().getAttribute('aria-label'));
assertFocused(fix('48 pin Plate', 'covers'), 'the last fix left');

const saved = `${await e2eHost('tempDir')}/fixed.fkmod`;
await e2eHost('queueSave', saved);
click(buttonNamed('Save as…', 'aside'));
const written = await waitFor(async () => (await e2eHost('exists', { path: saved })) && e2eHost('readFile', { path: saved }));
assert(written.text === [...header, kept[0], `${kept[1]}}`].join('\n'), `saved text:\n${written.text}`);
assert($('.problems'), 'saving leaves the panel open');
await settled();
