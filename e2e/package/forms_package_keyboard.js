// path: /
// A new mod and a package added and edited with the keyboard alone. Focus starts on the form's
// first field and returns to what opened the form: the add button after confirming the new
// package, its row after Escape; rows open with Space. The screenshot shows the ring and the tooltip on the form's cancel button.
await waitFor(() => buttonNamed('New Modification', 'main'));
await press('ctrl+n');
await createModByKeys('Keyboard Chips', 'Quillon', '1.0');

// With no packages, the search field and the add row follow the six sidebar entries that can
// take the focus.
await press('Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab');
assertFocused($('.add-btn'), 'the add button');
await press('Return');
const typeField = await waitFor('.package-form select');
assertFocused(typeField, 'the package type');

await press('Tab');
const pins = $('.package-form input[type="number"]');
assertFocused(pins, 'the pin count');
await press('ctrl+a');
await typeText('21');
await waitFor(() => $('.package-form h3').textContent === '21 pin DIP');

const confirm = $('.package-form button[aria-label="Confirm"]');
await pressUntilFocused('Tab', confirm, 'the confirm button');
await press('Return');
const row = await waitFor(() => $$('tbody tr.package-item').find((r) => r.cells[2].textContent === '21 pin DIP'));
assertFocused($('.add-btn'), 'the add button');
await pressUntilFocused('shift+Tab', row, 'the new row');

// Space opens the row; Escape closes the form as cancel does and gives the row the focus again.
await press('space');
assertFocused(await waitFor('.package-form select'), 'the package type');
await press('Escape');
assertFocused(await waitFor(() => $$('tbody tr.package-item')[0]), 'the row');

await press('space');
await waitFor('.package-form select');
const cancel = $('.package-form button[aria-label="Cancel"]');
await pressUntilFocused('Tab', cancel, 'the cancel button');
assert(cancel.getAttribute('aria-keyshortcuts') === 'Escape', 'cancel names its key');
await waitFor(() => getComputedStyle(cancel, '::before').opacity === '1');
assert(tooltipText(cancel) === 'Esc', 'the tooltip names the key');
