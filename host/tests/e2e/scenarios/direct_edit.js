// path: /edit
await waitFor(() => location.pathname === '/edit' && document.querySelector('h1'));
assert($('h1').textContent === 'Editor', 'the editor screen is shown');
await painted();
