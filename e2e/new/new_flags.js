// path: /new
// Loaded directly, the new-mod screen starts empty. A confirmation with bad texts, by Enter in a
// changed field, flags the fields and keeps the screen as it is while the address gains the
// fields; a flag goes when its field is changed and left.
const fields = await newModFields();
const [name, authors, version] = fields;
assert($('h2').textContent === 'Create a New Mod', 'the heading');
const counters = () => $$('.text-length').map((counter) => counter.textContent).join();
assert(counters() === '0/30,0/24,0/10' && !$('.error-p'), `an empty form, got ${counters()}`);

const keys = (field, ...commands) => {
	field.focus();
	return pressKeys(...commands);
};
const flags = () => fields.map((field) => field.classList.contains('error')).join();

typeInto(authors, '   ');
await keys(name, ['type', '--delay', '10', ' [Tiny] '], ['key', 'Return']);
await waitFor(() => location.search !== '');
await waitFor(() => $('.error-p'));
// The router moves the focus to the page after the address changes; leaving the field is when a
// late change could clear a flag.
await waitFor(() => document.activeElement === document.body);
assert(location.pathname === '/new', 'the same screen');
assert(location.search === '?mod+name=%5BTiny%5D&mod+author=&mod+version=', `query, got ${location.search}`);
assert(fields.every((field, i) => field === $$('input')[i]), 'the screen was not rebuilt');
assert(name.value === '[Tiny]' && authors.value === '', `trimmed texts, got "${name.value}" "${authors.value}"`);
assert(flags() === 'true,true,true', `all three flagged, got ${flags()}`);
assert($('.error-p').textContent === 'Names must not contain square brackets []!', $('.error-p').textContent);

// Typing keeps the flag; leaving the changed field clears it; the message stays.
await keys(version, ['type', '--delay', '10', '1.0']);
assert(version.value === '1.0', `typed, got ${version.value}`);
assert(flags() === 'true,true,true', `typing keeps the flag, got ${flags()}`);
await pressKeys(['key', 'Tab']);
assert(flags() === 'true,true,false', `leaving clears the flag, got ${flags()}`);
assert($('.error-p').textContent === 'Names must not contain square brackets []!', 'the message stays');
document.activeElement.blur();
await settled(); // the focus ring fades out
await painted();
