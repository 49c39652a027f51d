// path: /
// The settings form from the smallest window (600 x 400) up: it stands clear of the sidebar, its
// confirm and cancel buttons are in view, and the page scrolls only as far as the form reaches.
// A picture per size.
await loadPackageLines(['20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;}']);
click(buttonNamed('Mod settings', 'aside'));
const form = await waitFor('form.form');

await atEveryWindowSize('forms_settings_window_sizes', async (width, height) => {
	const size = `at ${width}x${height}`;
	assert($('aside').getBoundingClientRect().right <= form.getBoundingClientRect().left, `the sidebar keeps off the form ${size}`);
	for (const name of ['Cancel', 'Confirm']) assertInView(form.querySelector(`button[aria-label="${name}"]`), `${name} ${size}`);
	const formEnd = form.getBoundingClientRect().bottom + scrollY + parseFloat(getComputedStyle(form).marginBottom);
	const needed = Math.max(0, Math.ceil(formEnd - viewport().height));
	assert(pageOverflow().down <= needed, `the page scrolls ${pageOverflow().down} px for ${needed} px of form ${size}`);
	assert(pageOverflow().sideways <= 0, `the page does not scroll sideways ${size}`);
});
