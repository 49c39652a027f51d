// path: /
// The mod settings form on a mod made for another game version and with a name longer than the
// form allows: the counter reads 35/30 and the "Set to 0.2.12" button is offered.
const file = await writeModFile('in.fkmod', [
	'[Author: Tester][Name: A mod whose name is 35 characters!!][Mod Version: 1.0][Supported Version: 0.2.11][Tool Version: 0.9.0]',
	DASHES,
	'Packages{',
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;}'
]);
await loadFromMenu(file);
click(await waitFor('.notification button'));
click(await waitFor(() => buttonNamed('Mod settings', 'aside')));

const form = await waitFor('form.form');
const counters = $$('form .text-length').map((counter) => counter.textContent).join();
assert(counters === '35/30,6/24,3/10', `counters ${counters}`);
assert(form.textContent.includes('Supported game version0.2.11'), 'the game version shows');
const setTo = buttonNamed('Set to 0.2.12', 'form');
assert(setTo && getComputedStyle(setTo.querySelector('icon')).marginRight === '3px', '"Set to" with its icon');
await painted();
