// path: /
const heading = await waitFor('h1');
assert(heading.textContent.length > 0, 'the start screen shows its heading');
await painted();
