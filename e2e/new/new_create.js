// path: /
// From the menu to a new mod, typed with real key presses and confirmed with Enter in the version
// field; the editor opens, and back in the menu the new mod is offered for further editing.
(await waitFor(() => buttonNamed('New Modification', 'main'))).click();
const [name, authors, version] = await newModFields();
assert(location.pathname === '/new', 'the new-mod screen');

// Each field has all of its keys before the focus moves on.
const typeKeys = async (field, text) => {
	field.focus();
	await pressKeys(['type', '--delay', '10', text]);
};
// The field refuses a 31st character.
await typeKeys(name, 'x'.repeat(31));
assert(name.value === 'x'.repeat(30), `the name stops at 30 characters, got ${name.value.length}`);
name.select();
await typeKeys(name, '  Tiny Chips ');
const counters = () => $$('.text-length').map((counter) => counter.textContent).join();
assert(counters() === '13/30,0/24,0/10', `counters follow the typing, got ${counters()}`);
await typeKeys(authors, 'Quillon');
await typeKeys(version, '1.0');
assert([name, authors, version].map((field) => field.value).join() === '  Tiny Chips ,Quillon,1.0',
	'typed texts');
await pressKeys(['key', 'Return']);
await waitFor(() => location.pathname === '/edit');

// Back to the menu the way the interface moves; the store keeps the mod.
followLink('/');
const resume = await waitFor(() => buttonNamed('Continue Editing Tiny Chips', 'main'));
assert(!resume.disabled, 'the new mod, trimmed, is in the store');
