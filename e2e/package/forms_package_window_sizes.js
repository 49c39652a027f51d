// path: /
// The package form with its research fields from the smallest window (600 x 400) up: every field
// stays inside the form, the confirm and cancel buttons stay in view, also with the focus on the
// form's last field, and a tooltip opened at the window's top edge opens below its label. A picture
// per size; the last shows that tooltip at 600 x 400.
await loadPackageLines(['20 pin DIP|1200|5|10|1.5|2|0.25|0|5000|0|DIP18;}']);
click('tbody tr.package-item');
const form = await waitFor('.package-form');
await waitFor('.research-fieldset');
await decoded([$('.package-picture')], 'the package picture');
const buttons = ['Cancel', 'Confirm'].map((name) => form.querySelector(`button[aria-label="${name}"]`));
const assertButtonsInView = (where) => buttons.forEach((button) => assertInView(button, `${button.ariaLabel} ${where}`));

await atEveryWindowSize('forms_package_window_sizes', async (width, height) => {
	const size = `at ${width}x${height}`;
	const { left, right } = form.getBoundingClientRect();
	for (const part of form.querySelectorAll('fieldset, label')) {
		const box = part.getBoundingClientRect();
		assert(box.left >= left && box.right <= right, `"${part.textContent.trim().slice(0, 20)}" inside the form ${size}`);
	}
	assert(pageOverflow().sideways <= 0, `the page does not scroll sideways ${size}`);
	assertButtonsInView(size);
	const last = packageField('Supported core');
	last.focus();
	await painted();
	assertInView(last, `the focused last field ${size}`);
	assertButtonsInView(`with the focus on the last field ${size}`);
	last.blur();
	scrollTo({ top: 0, behavior: 'instant' });
});

await resizeWindow(600, 400);
// The image label's tooltip, with the label scrolled to the window's top edge: no room above it.
const label = $$('.package-form span.tooltip').find((tip) => tip.textContent === 'Image');
scrollBy({ top: label.getBoundingClientRect().top - 2, behavior: 'instant' });
await painted();
assert(Math.abs(label.getBoundingClientRect().top - 2) < 1, 'the label is at the top edge');
await pointAt(label);
await tooltipShown(label);
assertInView(tooltipBox(label), 'the tooltip of "Image"');
