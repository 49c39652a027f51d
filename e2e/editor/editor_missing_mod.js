// path: /edit
// Opened without a mod in the store (as after a reload), the editor says so and its "Back"
// leads to the main menu; coming back shows the same panel.
const heading = await waitFor(() => $('h1')?.textContent === 'Uh oh!' && $('h1'));
assert(!$('h2'), 'no title without a mod');
assert($('main p').innerText === 'Looks like the mod was loaded incorrectly.\nPlease reload the editor.', $('main p').innerText);
const back = $$('main button').find((b) => b.textContent === 'Back');
assert(back.classList.contains('btn'), 'an outlined button');
back.click();
await waitFor(() => location.pathname === '/' && $$('main button').some((b) => b.textContent.trim() === 'Load Modification'));

history.back();
await waitFor(() => location.pathname === '/edit' && $('h1')?.textContent === 'Uh oh!');
assert(heading.isConnected === false, 'the panel was built afresh');
await painted();
