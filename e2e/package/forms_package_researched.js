// path: /
// The package form on a researched package: no research fields, the "Researched" box ticked at
// the bottom of a fixed-width column, the custom name field hidden but keeping its space.
const file = await writeModFile('in.fkmod', [
	modHeader({ author: 'Tester', name: 'Form mod', version: '1.0' }),
	DASHES,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|500000|3|DIP18;}'
]);
await loadFromMenu(file);
click(await waitFor('.package-item'));
const form = await waitFor('.package-form');

const custom = $('input[name="customPackageName"]');
assert(getComputedStyle(custom).visibility === 'hidden' && custom.offsetHeight > 0, 'custom name hidden, space kept');
assert(!$('.research-fieldset'), 'no research fields');
const box = $$('.package-form label').find((label) => label.textContent.trim() === 'Researched').querySelector('input');
assert(box.checked, 'Researched ticked');
// 286.89px, as near as the layout's 1/64 px units come.
assert(Math.abs(box.closest('.column').getBoundingClientRect().width - 286.89) < 0.02, 'fixed-width column');
await decoded([$('.package-picture')], 'the package picture');
assert(form.textContent.includes('0.5 GHz 500 MHz'), 'clock text');
assert($$('.package-form select').map((select) => select.selectedOptions[0]?.textContent).join() === 'DIP,DIP18,Dual-core',
	'selected options');
await painted();
