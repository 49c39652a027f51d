// path: /
// A message raised by a real click of the pointer takes the keyboard all the same: the focus goes to
// its button, Tab stays there, and Enter answers it. Enter in a field confirms the form as its
// button does, and Escape answers the message that raises without also cancelling the form. The
// screenshot shows the table with the package the last Enter stored.
await loadPackageLines(['16 pin DIP|1000|5|10|1|1|1|1|5000|0|DIP14;}']);
click('.package-item');
await waitFor('.package-form');
typeInto(packageField('Pin count'), '');
const formConfirm = $('.package-form button[aria-label="Confirm"]');

await pointAt(formConfirm);
await e2eHost('xdotool', [['click', '1']]);
const message = await waitFor('.overlay.notification-layer');
const answer = message.querySelector('button[aria-label="Confirm"]');
await waitFor(() => document.activeElement === answer);
for (const keys of ['Tab', 'Tab', 'shift+Tab']) {
	await press(keys);
	assert(document.activeElement === answer, `${keys} left the message for ${document.activeElement?.outerHTML.slice(0, 80)}`);
}
await press('Return');
await waitFor(() => !$('.overlay.notification-layer') && !formConfirm.disabled);
assert($('.package-form'), 'the form stays open after the message');

// By keys: Enter in the pin count field confirms the form, which refuses the empty count again.
packageField('Pin count').focus();
await press('Return');
await waitFor(() => document.activeElement === $('.overlay.notification-layer button'));
await press('Escape');
await waitFor(() => !$('.overlay.notification-layer') && !formConfirm.disabled);
assert($('.package-form'), 'Escape answered the message and left the form open');

// With a count the form takes, Enter in the field stores the package and closes the form.
typeInto(packageField('Pin count'), '21');
packageField('Pin count').focus();
await press('Return');
await waitFor(() => !$('.package-form') && $('tbody tr.package-item')?.cells[2].textContent === '21 pin DIP');
await painted();
