// path: /nothing
// The host answers any unknown path with the start page; the router then shows its error page.
await waitFor(() => document.querySelector('h1'));
assert(location.pathname === '/nothing', 'the address stays as requested');
assert($('h1').textContent === '404', `the error page is shown, got ${$('h1').textContent}`);
await painted();
