// path: /
// A program of its own, one of two that recovery_two_programs.js starts at once: writes the names
// of the recovered mods that it offers to offers-<its name>.json beside the run's files, and runs
// on until the other has done so too (a program that ends lets go of its offers).
const dir = await e2eHost('tempDir');
const name = await e2eHost('programName');
// The host answers again with the copies this program holds for its menu.
await waitFor(() => buttonNamed('Load Modification', 'main'));
const offered = await hostCall('recoveredCopies');
const names = offered.map((copy) => JSON.parse(copy.content).name);
await e2eHost('writeFile', { path: `${dir}/offers-${name}.json`, text: JSON.stringify(names) });
const other = name === 'first' ? 'second' : 'first';
await waitFor(() => e2eHost('exists', { path: `${dir}/offers-${other}.json` }), 120000);
await painted();
