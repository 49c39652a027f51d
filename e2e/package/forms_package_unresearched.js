// path: /
// The package form on a package that must be researched: the research fields filled from its
// entry beside Stats and Basics, with the three-line tooltip of "X position" showing.
const file = await writeModFile('in.fkmod', [
	modHeader({ author: 'Tester', name: 'Form mod', version: '1.0' }),
	DASHES,
	'Packages{',
	'300 pin Nova|250000|30|42.5|10|8|6|0|1500000|5|PGAGold;}',
	'Research{',
	'300 pin Nova|CPU|Custom|150000|400|900|1995|1|36.5|1|0;}'
]);
await loadFromMenu(file);
click(await waitFor('.package-item'));
await waitFor('.research-fieldset');

const custom = $('input[name="customPackageName"]');
assert(getComputedStyle(custom).visibility === 'visible' && custom.value === 'Nova', 'custom name shown');
const values = $$('.research-fieldset input').map((input) => input.value).join();
assert(values === '150000,400,900,1995,36.5,0', `research fields ${values}`);
assert($('.package-form').textContent.includes('1.5 GHz'), 'clock text');

// Point at the X position label, so that its tooltip opens as for a user.
const label = $$('.research-fieldset .tooltip').find((tip) => tip.textContent === 'X position');
await pointAt(label, 10);
await tooltipShown(label);
await painted();
