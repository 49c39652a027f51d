// path: /
// Every click on a column head flips the sort, the second of a real double click too: a double
// click on "Cost" sorts by cost and then turns the order round. The screenshot shows the table
// sorted by cost, highest first, with the head's arrow turned.
await loadPackageLines([
	'20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;',
	'24 pin Zed|50|10|10|1|1|1|1|5000|0|DIP24;',
	'32 pin Kay|5000|10|10|1|1|1|1|5000|0|DIP32;}'
]);
const names = () => $$('tbody tr.package-item').map((row) => row.cells[2].textContent).join(',');
const costHead = () => $$('th.sortable').find((cell) => cell.textContent === 'Cost');

await pointAt(costHead());
await waitFor(() => costHead().matches(':hover'));
await doubleClickHere();
assert(costHead().getAttribute('aria-sort') === 'descending', `the cost head sorts ${costHead().getAttribute('aria-sort')}`);
assert(names() === '32 pin Kay,20 pin DIP,24 pin Zed', `rows after a double click on Cost: ${names()}`);
// The pointer moves off the head, which keeps the focus that the click gave it.
await pointAt($('h2'));
await waitFor(() => !costHead().matches(':hover'));
await painted();
