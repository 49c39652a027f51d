// path: /new
// Real input in a text field: a right click opens no context menu, function keys but F3 lose
// their default action, and the screen still sees every key.
const field = await waitFor('input[name="mod name"]');
const seen = [];
// Listening on the window, after the document's rules have run.
addEventListener('contextmenu', (event) => seen.push(`menu:${event.defaultPrevented}`));
addEventListener('keydown', (event) => seen.push(`${event.key}:${event.defaultPrevented}`));

field.focus();
const { left, top } = field.getBoundingClientRect();
await pressKeys(
	['mousemove', '--window', await appWindowId(), String(left + 10), String(top + 5)],
	['click', '3'],
	['key', 'F5', 'F1', 'F3', 'a']
);
assert(field.value === 'a', `typed, got ${field.value}`);
assert(seen.join() === 'menu:true,F5:true,F1:true,F3:false,a:false', `got ${seen}`);
assert(location.pathname === '/new', 'the page stays');
await painted();
