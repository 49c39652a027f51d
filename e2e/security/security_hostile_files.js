// path: /
// Hostile mod files through the real load flow: each ends with its message or a loaded mod,
// the window keeps painting, and a refused file leaves the mod loaded before it in place.
const dir = await e2eHost('tempDir');
const HEADER = `${modHeader({ author: 'A', name: 'Kept', version: '1' })}\n`;
const DASHES_LINE = `${DASHES}\n`;
const ROW = '20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;';
const INVALID = 'Given mod file is empty or invalid.';

const menuButton = (text) => $$('main button').find((b) => b.textContent.trim().startsWith(text));
const timings = [];

async function load(name, parts) {
	const path = `${dir}/${name}.fkmod`;
	await e2eHost('writeRepeated', { path, parts });
	const started = performance.now();
	await loadFromMenu(path);
	await painted(); // the earlier message is gone from the page
	const outcome = await waitFor(
		() => (location.pathname === '/edit' && $('h2') ? 'loaded' : $('.error-p')?.textContent),
		60000
	);
	await painted();
	timings.push(`${name}: ${Math.round(performance.now() - started)} ms`);
	return outcome;
}

async function backToMenu() {
	(await waitFor(() => buttonNamed('Back to menu', 'aside'))).click();
	await waitFor(() => menuButton('Continue Editing'));
}

// A valid mod first: every refusal below must leave it in the store.
assert((await load('valid', [[HEADER + DASHES_LINE + 'Packages{\n' + ROW + '}', 1]])) === 'loaded', 'valid');
await backToMenu();

const refusals = [
	['fifty-megabytes', [['x'.repeat(1023) + '\n', 50 * 1024]], INVALID],
	['nul-bytes', [[HEADER.replace('Kept', 'K\u0000'), 1], [DASHES_LINE + 'Packages\u0000{\n' + ROW + '}', 1]], INVALID],
	['byte-order-mark', [['\ufeff' + HEADER.replace('[Author', 'Author') + DASHES_LINE + 'Packages{\n' + ROW + '}', 1]], INVALID],
	['carriage-returns', [[HEADER.replaceAll('\n', '\r') + DASHES_LINE.replaceAll('\n', '\r') + 'Packages{\r' + ROW + '}', 1]], INVALID],
	['crlf', [[(HEADER + DASHES_LINE + 'Packages{\n' + ROW + '}').replaceAll('\n', '\r\n'), 1]], INVALID],
	['odd-brackets', [['[[Author: A]]][Name: [B][Mod Version: 1]\n' + DASHES_LINE + 'Packages{\n' + ROW + '}', 1]], INVALID]
];
for (const [name, parts, expected] of refusals) {
	const outcome = await load(name, parts);
	assert(outcome === expected, `${name}: expected "${expected}", got "${outcome}"`);
	assert(menuButton('Continue Editing')?.textContent.includes('Kept'), `${name}: the earlier mod stays`);
}

// Bytes that are not UTF-8 (a binary file renamed, or a stray byte) are refused by the host.
for (const [name, bytes] of [['binary', [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0, 0, 0xff, 0xfe]],
	['invalid-utf8', [...new TextEncoder().encode(HEADER), 0xc3, 0x28]]]) {
	const path = `${dir}/${name}.fkmod`;
	await e2eHost('writeFile', { path, bytes });
	await loadFromMenu(path);
	const text = await waitFor(() => $('.error-p')?.textContent.startsWith(`path: ${path}`) && $('.error-p').textContent);
	assert(text === `path: ${path}: stream did not contain valid UTF-8`, `${name}: ${text}`);
	assert(menuButton('Continue Editing')?.textContent.includes('Kept'), `${name}: the earlier mod stays`);
}

// Large but valid: a ten-megabyte line, then 200,000 packages.
const longLine = await load('long-line', [[HEADER + DASHES_LINE + 'Packages{\n20 pin DIP|', 1], ['1', 10 * 1024 * 1024], ['|5|10|1.5|2|0.25|1|5000|0|DIP18;}', 1]]);
assert(longLine === 'loaded', `long line: ${longLine}`);
await backToMenu();
const many = await load('many-packages', [[HEADER + DASHES_LINE + 'Packages{\n', 1], [ROW + '\n', 199999], [ROW + '}', 1]]);
assert(many === 'loaded', `200,000 packages: ${many}`);
window.scrollTo(0, document.documentElement.scrollHeight);
await waitFor(() => $$('tr.package-item').at(-1)?.cells[0].textContent === '#200000');
await painted();
console.info(timings.join(', '));
