// path: /nothing
// The host answers any unknown path with the start page; the router then shows its error page.
await waitFor(() => $('h1'));
assert(location.pathname === '/nothing', 'the address stays as requested');
assert($('h1').textContent === '404', `the status, got ${$('h1').textContent}`);
assert($('p').textContent === 'Internal Error', `the message, got ${$('p').textContent}`);
assert(consoleLines.some((line) => line.includes('Not found: /nothing')), `console: ${consoleLines}`);
await painted();
