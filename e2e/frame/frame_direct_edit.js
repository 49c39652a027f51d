// path: /edit
// Loaded directly, "/edit" starts the editor with an empty store, never the error page.
await waitFor(() => $('h1')?.textContent === 'Uh oh!');
assert(location.pathname === '/edit', 'the address stays');
assert(!document.body.innerText.includes('Internal Error'), 'no error message');
await painted();
