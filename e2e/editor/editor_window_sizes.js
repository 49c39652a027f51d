// path: /
// The editor's table from the smallest window the program allows (600 x 400) up to 1920 x 1080:
// the window keeps to its minimum, the sidebar stays beside the table (never over it) and every
// one of its entries within reach at the top of the page and at its end, the table fits beside it,
// and the page scrolls only as far as the table reaches; a tooltip in the window's top right corner
// stays inside the window. A picture per size; the last shows that tooltip at 600 x 400.
const lines = Array.from({ length: 14 }, (_, n) => `${20 + 4 * n} pin DIP|1200|5|10|1.5|2|0.25|${n % 2}|5000|0|DIP18;`);
lines.push(lines.pop().replace(/;$/, ';}'));
await loadPackageLines(lines);
await decoded($$('tbody img'), 'the package pictures');

await resizeWindow(500, 300, { width: 600, height: 400 });

const table = () => $('table.package-table');
function assertSidebarBesideTable(where) {
	const sidebar = $('aside').getBoundingClientRect();
	const tableLeft = table().getBoundingClientRect().left;
	assert(sidebar.right <= tableLeft, `the sidebar (right edge ${sidebar.right}) keeps off the table (${tableLeft}) ${where}`);
	for (const entry of $$('aside button')) assertInView(entry, `the sidebar's "${entry.textContent.trim()}" ${where}`);
}

await atEveryWindowSize('editor_window_sizes', async (width, height) => {
	const size = `at ${width}x${height}`;
	const scroller = $('.table-scroll');
	assert(scroller.scrollWidth <= scroller.clientWidth, `the table fits beside the sidebar ${size}`);
	assert(pageOverflow().sideways <= 0, `the page does not scroll sideways ${size}`);
	const tableEnd = table().getBoundingClientRect().bottom + scrollY + parseFloat(getComputedStyle(table()).marginBottom);
	const needed = Math.max(0, Math.ceil(tableEnd - viewport().height));
	assert(pageOverflow().down <= needed, `the page scrolls ${pageOverflow().down} px for ${needed} px of table ${size}`);

	scrollTo({ top: document.scrollingElement.scrollHeight, behavior: 'instant' });
	await painted();
	assertSidebarBesideTable(`at the page's end ${size}`);
	scrollTo({ top: 0, behavior: 'instant' });
	await painted();
	assertSidebarBesideTable(size);
});

// A control of the scenario's own in the corner, with a tooltip of the theme's: its bubble would
// start past the right edge and above the window.
await resizeWindow(600, 400);
await addStyle('span.corner-tip.tooltip { position: fixed; top: 0; right: 0; z-index: 9; }');
const corner = Object.assign(document.createElement('span'), { className: 'corner-tip tooltip', textContent: '?' });
corner.dataset.tooltip = 'A tooltip wider than the room to its right';
$('body > div').append(corner);
await waitFor(() => getComputedStyle(corner).position === 'fixed');
await pointAt(corner);
await tooltipShown(corner);
assertInView(tooltipBox(corner), 'the corner tooltip');
