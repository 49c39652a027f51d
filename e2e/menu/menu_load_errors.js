// path: /
// Files that cannot be opened as mods: each gives its message under the buttons, and a cancelled
// dialog takes the message away.
const empty = await writeModFile('empty.fkmod', []);
const missing = `${await e2eHost('tempDir')}/gone.fkmod`;
const crlf = await writeModFile('crlf.fkmod', [
	modHeader({ author: 'A', name: 'B', version: '1' }),
	DASHES,
	'Packages{',
	'20 pin DIP|1|2|3|4|5|6|1|300|0|DIP18;}'
], '\r\n');

// The load flow has ended once the host has answered its requests.
async function loadExpecting(path, expected) {
	await loadFromMenu(path);
	await waitFor(requestsAnswered);
	const shown = $('.error-p')?.textContent ?? '';
	assert(shown === expected, `expected "${expected}", got "${shown}"`);
}

await loadExpecting(empty, 'Given file is empty.');
// A chosen file that does not exist: the host's refusal is shown word for word, the same
// text that the bridge answers for that path.
await loadFromMenu(missing);
const shown = await waitFor(() => $('.error-p')?.textContent !== 'Given file is empty.' && $('.error-p')?.textContent);
const refusal = await hostFailure('readFileText', { path: missing, options: {} });
assert(shown === refusal, `the host's text, got "${shown}" for "${refusal}"`);
assert(!refusal.startsWith('path not allowed'), `the chosen path was allowed, the read failed: ${refusal}`);
await loadExpecting(null, '');
await loadExpecting(crlf, 'Given mod file is empty or invalid.');
assert(location.pathname === '/' && $$('main button').length === 2, 'the menu stays, with no mod to continue');
await painted();
