// path: /
// While this program keeps a recovery copy of its own unsaved mod, and a killed program left one
// of "Tiny Chips", two programs start at once: exactly one of them offers the left copy, and
// neither offers this program's, which stays as it was.
const dir = await e2eHost('tempDir');
const folder = await e2eHost('recoveryFolder');

await e2eHost('startProgram', { name: 'killed', scenario: 'programs/edit_until_kept.js' });
await waitFor(() => e2eHost('exists', { path: `${dir}/kept.json` }), 120000);
await e2eHost('killProgram', { name: 'killed' });
await waitFor(() => e2eHost('programEnd', { name: 'killed' }));

await holdUnsavedDeletion(modHeader({ author: 'Bo', name: 'Own Mod', version: '1.0' }), 'own.fkmod');
const own = await waitFor(async () => (await recoveryCopies()).find(({ copy }) => copy.name === 'Own Mod'));

for (const name of ['first', 'second']) await e2eHost('startProgram', { name, scenario: 'programs/count_offers.js' });
const offered = [];
for (const name of ['first', 'second']) {
	const end = await waitFor(() => e2eHost('programEnd', { name }), 120000);
	assert(end.status === 0, `program ${name} passed: ${JSON.stringify(end)}`);
	offered.push(...JSON.parse((await e2eHost('readFile', { path: `${dir}/offers-${name}.json` })).text));
}
assert(JSON.stringify(offered) === '["Tiny Chips"]', `the left copy is offered once, this program's never: ${JSON.stringify(offered)}`);
const { text } = await e2eHost('readFile', { path: `${folder}/${own.name}` });
assert(text === own.text, 'this program keeps its copy as it was');
await painted();
