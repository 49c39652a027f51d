// path: /
// "Close without Saving" drops the unsaved changes for good: the recovery copy goes with the
// program, and the next start offers nothing. The closing program is one of its own (programs/).
await e2eHost('startProgram', { name: 'closing', scenario: 'programs/close_without_saving.js' });
const end = await waitFor(() => e2eHost('programEnd', { name: 'closing' }), 120000);
assert(end.status === 0, `the closing program passed: ${JSON.stringify(end)}`);
const left = await recoveryCopies();
assert(left.length === 0, `no copy is left: ${left.map(({ name }) => name)}`);
assert((await hostCall('recoveredCopies')).length === 0, 'nothing is offered');
await painted();
