// path: /
// A program of its own, started by recovery_after_kill.js after the program that edited the mod
// was killed: the main menu offers the changes; "Restore" brings back exactly the mod of the
// copy, field by field, marked unsaved; saving starts at the file it came from and removes the
// copy.
const dir = await e2eHost('tempDir');
const kept = JSON.parse((await e2eHost('readFile', { path: `${dir}/kept.json` })).text);
const offer = await waitFor('.recovery-offer');
const text = offer.querySelector('p').textContent.trim();
assert(/^Unsaved changes to the mod “Tiny Chips” were recovered \(.+\)\.$/.test(text), `offer: ${text}`);
assert($$('.recovery-offer').length === 1, 'one line for the one copy');
await e2eHost('snapshotPage', { name: 'recovery_after_kill_offer' });
await waitFor(async () => await e2eHost('snapshotSaved', { name: 'recovery_after_kill_offer' }));
click(buttonNamed('Restore', '.recovery-offer'));
await waitFor(() => location.pathname === '/edit' && $$('tbody tr.package-item').length === 1);
assert($('.unsaved-dot'), 'the restored mod is marked as unsaved');
assert(window.fkPage.unsavedModName() === 'Tiny Chips', 'the page names the restored mod as unsaved');

// The mod held now, as this program's own copy of it tells it once written.
const held = await waitFor(async () => (await recoveryCopies()).find(({ copy }) => copy.time > kept.time)?.copy);
const differences = [];
const compare = (was, is, where) => {
	if (typeof was === 'object' && was !== null && typeof is === 'object' && is !== null) {
		for (const key of new Set([...Object.keys(was), ...Object.keys(is)])) compare(was[key], is[key], `${where}.${key}`);
	} else if (!Object.is(was, is)) {
		differences.push(`${where}: ${JSON.stringify(was)} became ${JSON.stringify(is)}`);
	}
};
compare(kept.mod, held.mod, 'mod');
assert(differences.length === 0, `the restored mod differs:\n${differences.join('\n')}`);
assert(held.mod.packages[0].cost === null && held.mod.research.length === 1, 'the emptied cost and the research entry');
assert($('tbody tr.package-item').textContent.includes('24 pin Zed'), 'the table shows the restored package');

await e2eHost('queueSave', kept.file);
click(buttonNamed('Save mod file', 'aside'));
await waitFor(() => !$('.unsaved-dot'));
const saves = (await e2eHost('dialogRequests')).filter((request) => request.kind === 'save');
assert(saves.length === 1 && saves[0].suggestedFile === kept.file, `the save dialog starts at the file: ${JSON.stringify(saves)}`);
await waitFor(async () => (await recoveryCopies()).length === 0);
await painted();
