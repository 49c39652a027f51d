// path: /
// A mod without problems: the sidebar's "Check mod" shows no badge and says so to a screen
// reader, and its panel reads "No problems found." (the screenshot).
const file = await writeModFile('clean.fkmod', [
	modHeader(),
	DASHES,
	'Packages{',
	'24 pin Solo|900|4|8|1|1|1|1|4000|0|DIP18;',
	'128 pin Grid|70000|20|30|8|6|5|0|800000|2|PGAGold;}',
	'Research{',
	'128 pin Grid|CPU|Custom|60000|300|500|1992|1|36.5|1|0;}'
]);
await loadFromMenu(file);
await waitFor(() => location.pathname === '/edit' && $('table.package-table tbody'));

const entry = $('aside button[aria-label^="Check mod"]');
assert(entry.getAttribute('aria-label') === 'Check mod: no problems', entry.getAttribute('aria-label'));
assert(!$('aside .badge') && !$('.problem-mark'), 'no badge and no marks');
entry.focus();
await press('Return');
const empty = await waitFor(() => $$('.problems p').find((p) => p.textContent === 'No problems found.'));
assert($('section[aria-labelledby]').textContent.includes('Check mod'), 'the panel has its title');
assert(entry.querySelector('icon').classList.contains('aside-active'), 'the entry is marked active');
const area = $('.problems').getBoundingClientRect();
const text = empty.getBoundingClientRect();
assert(Math.abs(text.left + text.width / 2 - (area.left + area.width / 2)) < 2, 'the message is centred');
await press('Escape');
await waitFor('table.package-table');
assertFocused(entry, 'the entry that opened the panel');
entry.click();
await waitFor('.problems');
await settled();
