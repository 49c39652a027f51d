// path: /
// A link for a new window goes to the desktop's opener (a fake xdg-open here) as one argument,
// and the page stays where it is. The opener may stay in the foreground: the host starts it and
// does not wait, so more such links than the host has workers leave every request answered.
const dir = await e2eHost('tempDir');
const record = `${dir}/opened.txt`;
const release = `${dir}/release`;
await e2eHost('writeFile', {
	path: `${dir}/xdg-open`,
	text: `#!/bin/sh\nprintf '%s\\n' "$#" "$@" >> '${record}'\nwhile [ ! -e '${release}' ]; do sleep 0.1; done\n`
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

const clicks = Math.max(3, navigator.hardwareConcurrency + 1);
for (let i = 0; i < clicks; i++) link.click();
const opened = await waitFor(async () => {
	const lines = (await e2eHost('readFile', { path: record }).catch(() => null))?.text?.split('\n');
	return lines?.length === 2 * clicks + 1 ? lines : null;
});
for (let i = 0; i < clicks; i++) {
	assert(opened[2 * i] === '1', `the opener got one argument, got ${opened[2 * i]}`);
	assert(opened[2 * i + 1] === link.href, `the opener got the link's address, got ${opened[2 * i + 1]}`);
}
assert(location.href === before, 'the page did not navigate');

// Every opener is still running; the host answers all the same.
const noAnswer = new Promise((resolve) => setTimeout(resolve, 30000, 'no answer'));
const version = await Promise.race([hostCall('appVersion'), noAnswer]);
await e2eHost('writeFile', { path: release, text: '' });
assert(version === '1.0.0', `the host answers while the openers run, got ${version}`);

const refused = await hostFailure('openExternal', { path: 'file:///etc/passwd' });
assert(refused.length > 0, 'a file: address is refused');
// A link's hand-off is not answered, so it leaves no warning about a missing callback.
const warnings = consoleLines.filter((line) => line.includes('is missing'));
assert(warnings.length === 0, `no warning about a missing callback, got ${warnings}`);
