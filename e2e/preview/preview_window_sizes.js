// path: /
// The research tree's preview from the smallest window (600 x 400) up: its panel stands clear of
// the sidebar and fits the window, so the page itself does not scroll. A picture per size.
await loadPackageLines(['20 pin DIP|1200|5|10|1.5|2|0.25|0|5000|0|DIP18;}']);
click(buttonNamed('Preview R&D', 'aside'));
const panel = await waitFor('section.wrapper');
await waitFor(() => $$('.box').length > 0);
await decoded($$('.box img'), 'the research pictures');

await atEveryWindowSize('preview_window_sizes', async (width, height) => {
	const size = `at ${width}x${height}`;
	assert($('aside').getBoundingClientRect().right <= panel.getBoundingClientRect().left, `the sidebar keeps off the panel ${size}`);
	assertInView(panel, `the panel ${size}`);
	const { down, sideways } = pageOverflow();
	assert(down <= 0 && sideways <= 0, `the page does not scroll ${size}: ${down} px down, ${sideways} px sideways`);
});
