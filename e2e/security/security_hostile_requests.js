// path: /
// Hostile messages on the host channel: each is refused with a text, or dropped with a console
// line where it cannot be answered, and nothing outside the chosen files is read or written.
const channel = window.webkit.messageHandlers.hostIpc;
const consoleErrors = () => consoleLines.filter((line) => line.startsWith('error:')).length;

// Messages that cannot be answered only reach the console.
for (const message of ['{not json', 'null', '[]', '{"cmd":"appVersion"}',
	'{"cmd":"appVersion","callback":4294967296,"error":1}', '{"cmd":"appVersion","callback":-1,"error":1}']) {
	const before = consoleErrors();
	channel.postMessage(message);
	await waitFor(() => consoleErrors() > before);
}
for (const message of [null, 42, { cmd: 'appVersion', callback: 1, error: 2 }]) {
	const before = consoleErrors();
	channel.postMessage(message);
	await waitFor(() => consoleErrors() > before);
}

// Wrong commands and argument types are answered through the error function.
const malformed = [
	['launchMissiles', {}],
	['readFileText', { path: 5, options: {} }],
	['readFileText', { options: {} }],
	['writeFileBytes', { path: '/x', contents: [256] }],
	['writeFileBytes', { path: '/x', contents: 'abc' }],
	['writeFileBytes', { path: '/x', contents: [-1] }],
	['pickOpenFile', { options: 'x' }],
	['pickOpenFile', { options: { filters: [{ name: 1 }] } }],
	['openExternal', { path: null }]
];
for (const [cmd, args] of malformed) {
	const text = await hostFailure(cmd, args);
	assert(typeof text === 'string' && text.length > 0, `${cmd} ${JSON.stringify(args)} refused`);
}
const largest = new Promise((resolve) =>
	Object.defineProperty(window, '_4294967295', { value: resolve, configurable: true })
);
window.__HOST_IPC__({ cmd: 'appVersion', callback: 4294967295, error: 0 });
assert((await largest) === '1.0.0', 'the largest id is answered');

// Paths: only the chosen file, exactly as chosen.
const dir = await e2eHost('tempDir');
const chosen = `${dir}/chosen.fkmod`;
const secret = `${dir}/secret.fkmod`;
await e2eHost('writeFile', { path: chosen, text: 'chosen' });
await e2eHost('writeFile', { path: secret, text: 'secret' });
await e2eHost('queueOpen', [chosen]);
await hostCall('pickOpenFile', { options: { filters: [] } });

const traversal = 'cannot traverse directory, rewrite the path without the use of `../`';
assert((await hostFailure('readFileText', { path: `${dir}/../${dir.split('/').pop()}/chosen.fkmod`, options: {} })) === traversal, '.. refused');
assert((await hostFailure('writeFileBytes', { path: `${dir}/x/../secret.fkmod`, contents: [1] })) === traversal, '.. refused for writing');
for (const path of [`${dir}/%2e%2e/secret.fkmod`, `${dir}/*.fkmod`, `${dir}/[cs]ecret.fkmod`, `${dir}/chosen.fkmod\n`, `${dir}/secret.fkmod`]) {
	const text = await hostFailure('readFileText', { path, options: {} });
	assert(text === `path not allowed on the configured scope: ${path}`, `${JSON.stringify(path)}: ${text}`);
}

// The chosen file swapped for a link to a file nobody chose.
await e2eHost('remove', { path: chosen });
await e2eHost('symlink', { target: secret, path: chosen });
assert((await hostFailure('readFileText', { path: chosen, options: {} })) === `path not allowed on the configured scope: ${chosen}`, 'link read refused');
assert((await hostFailure('writeFileBytes', { path: chosen, contents: [120] })) === `path not allowed on the configured scope: ${chosen}`, 'link write refused');
assert((await e2eHost('readFile', { path: secret })).text === 'secret', 'the other file is untouched');

// Addresses the opener must never see.
const record = `${dir}/opened.txt`;
await e2eHost('writeFile', { path: `${dir}/xdg-open`, text: `#!/bin/sh\necho "$@" >> '${record}'\n` });
await e2eHost('chmod', { path: `${dir}/xdg-open`, mode: 0o755 });
await e2eHost('prependPath', { dir });
for (const url of ['file:///etc/passwd', 'javascript:alert(1)', 'smb://host/share', '-https://example.com',
	' https://example.com', 'https://', 'https://\u0001x', 'mailto:', 'tel:+123']) {
	const text = await hostFailure('openExternal', { path: url });
	assert(text.length > 0, `${JSON.stringify(url)} refused`);
}
assert(!(await e2eHost('exists', { path: record })), 'no opener was started');
