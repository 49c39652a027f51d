// path: /
// argument: files/missing.fkmod
// A file named on the command line that cannot be read: the menu shows the load flow's message,
// the host's own text for the absolute path.
const message = await waitFor(() => $('.error-p')?.textContent);
assert(/^path: \/.+\/files\/missing\.fkmod: No such file or directory \(os error 2\)$/.test(message), message);
assert(!message.includes('/./') && !message.includes('..'), `a clean absolute path: ${message}`);
assert(location.pathname === '/' && $$('main button').length === 2, 'the menu stays, with no mod to continue');
await painted();
