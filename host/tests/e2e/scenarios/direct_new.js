// path: /new
await waitFor(() => location.pathname === '/new' && document.querySelector('h1'));
assert($('h1').textContent === 'New modification', 'the new-mod screen is shown');
await painted();
