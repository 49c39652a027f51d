// path: /
// A program with unsaved changes is killed (SIGKILL) once its recovery copy is written; the
// program started next offers the changes and restores them exactly. Both are programs of their
// own beside this one (programs/), sharing its state folder.
const dir = await e2eHost('tempDir');
await e2eHost('startProgram', { name: 'editing', scenario: 'programs/edit_until_kept.js' });
await waitFor(() => e2eHost('exists', { path: `${dir}/kept.json` }), 120000);
await e2eHost('killProgram', { name: 'editing' });
const killed = await waitFor(() => e2eHost('programEnd', { name: 'editing' }));
assert(killed.signal === 9, `the editing program was killed: ${JSON.stringify(killed)}`);

await e2eHost('startProgram', { name: 'restoring', scenario: 'programs/restore_and_check.js' });
const restored = await waitFor(() => e2eHost('programEnd', { name: 'restoring' }), 150000);
assert(restored.status === 0, `the restoring program passed: ${JSON.stringify(restored)}`);
await painted();
