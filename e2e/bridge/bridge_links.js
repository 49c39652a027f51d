// path: /
// A link for a new window goes to the desktop's opener (a fake xdg-open here) as one argument,
// and the page stays where it is.
const dir = await e2eHost('tempDir');
const record = `${dir}/opened.txt`;
await e2eHost('writeFile', {
	path: `${dir}/xdg-open`,
	text: `#!/bin/sh\nprintf '%s\\n' "$#" "$@" > '${record}'\n`
});
await e2eHost('chmod', { path: `${dir}/xdg-open`, mode: 0o755 });
await e2eHost('prependPath', { dir });

const url = "https://example.com/a b?q=$(touch x);rm -rf 'y'&z=`id`";
const link = document.createElement('a');
link.href = url;
link.target = '_blank';
link.textContent = 'external';
document.body.append(link);
const before = location.href;
link.click();

const opened = await waitFor(async () => {
	const file = await e2eHost('readFile', { path: record }).catch(() => null);
	return file?.text;
});
const [count, argument] = opened.split('\n');
assert(count === '1', `the opener got one argument, got ${count}`);
assert(argument === link.href, `the opener got the link's address, got ${argument}`);
assert(location.href === before, 'the page did not navigate');

const refused = await hostFailure('openExternal', { path: 'file:///etc/passwd' });
assert(refused.length > 0, 'a file: address is refused');
