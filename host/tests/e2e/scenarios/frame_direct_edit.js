// path: /edit
// Loaded directly, "/edit" starts the editor with an empty store, never the error page.
await waitFor(() => $('body > div')?.innerText.trim());
assert(location.pathname === '/edit', 'the address stays');
assert(!['404', '500'].includes($('h1')?.textContent), `no error page, got ${$('h1')?.textContent}`);
assert(!document.body.innerText.includes('Internal Error'), 'no error message');
await painted();
