// path: /
// Choose (scripted) -> read -> write -> read back, through the real bridge and worker pool.
const dir = await e2eHost('tempDir');
const file = `${dir}/chosen.fkmod`;
await e2eHost('writeFile', { path: file, text: 'first\r\nline\n' });
await e2eHost('queueOpen', [file]);

const filter = { name: 'Mod file', extensions: ['fkmod'] };
const chosen = await hostCall('pickOpenFile', { options: { filters: [filter], multiple: false } });
assert(chosen === file, `the chosen path comes back, got ${chosen}`);
const [asked] = await e2eHost('dialogRequests');
assert(asked.kind === 'open' && asked.title === null && asked.multiple === false, 'open dialog');
assert(asked.filters[0].name === 'Mod file' && asked.filters[0].extensions[0] === 'fkmod', 'filter');

const text = await hostCall('readFileText', { path: file, options: {} });
assert(text === 'first\r\nline\n', 'the text comes back unchanged');

const bytes = Array.from(new TextEncoder().encode('µ saved'));
assert((await hostCall('writeFileBytes', { path: file, contents: bytes })) === null, 'write');
const back = await e2eHost('readFile', { path: file });
assert(back.text === 'µ saved', `the file holds the written bytes, got ${JSON.stringify(back)}`);

await e2eHost('queueOpen', null);
assert((await hostCall('pickOpenFile', { options: { filters: [] } })) === null, 'cancel is null');

const unchosen = `${dir}/other.fkmod`;
await e2eHost('writeFile', { path: unchosen, text: 'secret' });
const refused = await hostFailure('readFileText', { path: unchosen, options: {} });
assert(refused === `path not allowed on the configured scope: ${unchosen}`, refused);
assert((await hostCall('appVersion')) === '1.0.0', 'version');

// Maps in a request travel as plain objects.
await e2eHost('queueOpen', [file]);
const fromMap = await hostCall('pickOpenFile', { options: new Map([['filters', [filter]], ['multiple', false]]) });
assert(fromMap === file, `options given as a Map decode, got ${fromMap}`);
