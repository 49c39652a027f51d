// path: /
// The desktop's link openers are tried in turn: when one ends with a failure the next one runs,
// the first that succeeds ends the turn, and when none does the failure is reported, to the
// page's console for a link's hand-off.
const dir = await e2eHost('tempDir');
const ran = `${dir}/ran.txt`;
const openers = ['xdg-open', 'gio', 'gnome-open', 'kde-open', 'wslview'];
// Fake openers first on the host's PATH, each noting its name and arguments and ending with its
// status.
async function fakeOpeners(statuses) {
	for (const [i, name] of openers.entries()) {
		const text = `#!/bin/sh\nprintf '%s\\n' "${name} $*" >> '${ran}'\nexit ${statuses[i]}\n`;
		await e2eHost('writeFile', { path: `${dir}/${name}`, text });
		await e2eHost('chmod', { path: `${dir}/${name}`, mode: 0o755 });
	}
	await e2eHost('remove', { path: ran });
}
const runs = async () => ((await e2eHost('readFile', { path: ran }).catch(() => null))?.text ?? '').split('\n').filter(Boolean);
await e2eHost('prependPath', { dir });
const url = 'https://example.com/mods';

await fakeOpeners([1, 0, 0, 0, 0]);
assert((await hostCall('openExternal', { path: url })) === null, 'opened');
assert(JSON.stringify(await runs()) === JSON.stringify([`xdg-open ${url}`, `gio open ${url}`]), JSON.stringify(await runs()));

await fakeOpeners([3, 1, 1, 1, 1]);
const failure = await hostFailure('openExternal', { path: url });
assert(failure === `no program could open the link: ${url}`, failure);
const tried = [`xdg-open ${url}`, `gio open ${url}`, `gnome-open ${url}`, `kde-open ${url}`, `wslview ${url}`];
assert(JSON.stringify(await runs()) === JSON.stringify(tried), JSON.stringify(await runs()));

// A link's hand-off has no answer: its failure goes to the page's console.
await fakeOpeners([1, 1, 1, 1, 1]);
const link = Object.assign(document.createElement('a'), { href: url, target: '_blank', textContent: 'mods' });
document.body.append(link);
link.click();
await waitFor(() => consoleLines.includes(`error: no program could open the link: ${url}`));
assert(JSON.stringify(await runs()) === JSON.stringify(tried), JSON.stringify(await runs()));
link.remove();
await painted();
