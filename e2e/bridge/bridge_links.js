// path: /
// A link for a new window goes to the desktop's opener (a fake xdg-open here) as one argument,
// and the page stays where it is.
const opened = await fakeOpener();

const url = "https://example.com/a b?q=$(touch x);rm -rf 'y'&z=`id`";
const link = document.createElement('a');
link.href = url;
link.target = '_blank';
link.textContent = 'external';
document.body.append(link);
const before = location.href;
link.click();

const args = await opened();
assert(args.length === 1, `the opener got one argument, got ${args.length}`);
assert(args[0] === link.href, `the opener got the link's address, got ${args[0]}`);
assert(location.href === before, 'the page did not navigate');

const refused = await hostFailure('openExternal', { path: 'file:///etc/passwd' });
assert(refused.length > 0, 'a file: address is refused');
