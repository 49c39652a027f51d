// @vitest-environment jsdom
import { cleanup, fireEvent, render, within } from '@testing-library/svelte';
import { tick } from 'svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { cancelRepeatedClick } from '../../frame/input_rules';
import { noteInputKind } from '../../frame/keyboard_focus';
import { NEW_PACKAGE_DEFAULTS, type PackageEntry } from '../../model';
import PackageTable from './PackageTable.svelte';

// jsdom lays nothing out: the elements are given boxes, the rows a height and the body a place on
// the page, as the web view would give them.
const ROW_HEIGHT = 50;
const BODY_TOP = 200;
const VIEWPORT = 500;

function layOut(): void {
	vi.spyOn(Element.prototype, 'getBoundingClientRect').mockImplementation(function (this: Element) {
		if (this.closest('[hidden]')) return new DOMRect();
		const top = this.tagName === 'TBODY' ? BODY_TOP - window.scrollY : 0;
		const height = this.matches('tr.package-item') ? ROW_HEIGHT : 0;
		return DOMRect.fromRect({ x: 0, y: top, width: 0, height });
	});
	vi.spyOn(Element.prototype, 'getClientRects').mockImplementation(function (this: Element) {
		return (this.closest('[hidden]') ? [] : [this.getBoundingClientRect()]) as unknown as DOMRectList;
	});
	Object.defineProperty(window, 'innerHeight', { value: VIEWPORT, configurable: true });
}

function placeViewport(scrollY: number): void {
	Object.defineProperty(window, 'scrollY', { value: scrollY, configurable: true });
}

async function scrollTo(scrollY: number): Promise<void> {
	placeViewport(scrollY);
	await fireEvent.scroll(window);
}

const packages = (count: number): PackageEntry[] =>
	Array.from({ length: count }, (_, i) => ({ ...NEW_PACKAGE_DEFAULTS, name: `${i + 1} pin P` }));

function show(rows: PackageEntry[], places?: number[], allRows?: PackageEntry[]) {
	const onOpen = vi.fn();
	const onDuplicate = vi.fn();
	const onDelete = vi.fn();
	const { component } = render(PackageTable, {
		props: { rows, places, allRows, sortKey: 'default', descending: false, onSort: vi.fn(), onOpen, onDuplicate, onDelete, onAdd: vi.fn() }
	});
	return { onOpen, onDuplicate, onDelete, table: component };
}

const drawnRows = () => [...document.querySelectorAll('tbody tr.package-item')] as HTMLTableRowElement[];
const positions = () => drawnRows().map((row) => row.cells[0].textContent);
const spacerHeights = () =>
	[...document.querySelectorAll<HTMLTableCellElement>('tbody tr.spacer td')].map((cell) => parseFloat(cell.style.height));

afterEach(() => {
	cleanup();
	vi.restoreAllMocks();
	Reflect.deleteProperty(window, 'scrollY');
	Reflect.deleteProperty(window, 'innerHeight');
});

describe('a long table', () => {
	beforeEach(layOut);

	// The space of the rows not drawn, above and below those drawn, for the first and last drawn.
	const expectSpacersAround = (first: number, last: number) =>
		expect(spacerHeights()).toEqual([(first - 1) * ROW_HEIGHT, (1000 - last) * ROW_HEIGHT].filter((height) => height > 0));

	// The viewport shows ten rows; ten more are drawn beyond each of its edges once the table has
	// been painted.
	it.each([
		['at the top', 0, [1, 6], [1, 16]],
		['in the middle', BODY_TOP + 500 * ROW_HEIGHT, [501, 510], [491, 520]],
		['at the end', BODY_TOP + 995 * ROW_HEIGHT, [996, 1000], [986, 1000]]
	])(
		'draws the rows in view %s from the start, those near it a frame later, the space of the others kept',
		async (_where, scrollY, [first, last], [nearFirst, nearLast]) => {
			placeViewport(scrollY);
			show(packages(1000));
			expect([positions()[0], positions().at(-1)]).toEqual([`#${first}`, `#${last}`]);
			expectSpacersAround(first, last);
			await vi.waitFor(() => expect([positions()[0], positions().at(-1)]).toEqual([`#${nearFirst}`, `#${nearLast}`]));
			expectSpacersAround(nearFirst, nearLast);
		}
	);

	// A filter shows every other row of 2,000: each keeps its number and is deleted by it.
	it.each([
		['every row', packages(1000), undefined, '#503', 502, 502],
		['every other row shown', packages(2000).filter((_, i) => i % 2 === 1), [...Array(1000).keys()].map((i) => 2 * i + 1), '#1006', 502, 1005]
	])('%s: opens, copies and deletes the row that was clicked, numbered in the whole table', async (_case, rows, places, number, index, place) => {
		const { onOpen, onDuplicate, onDelete } = show(rows, places);
		await scrollTo(BODY_TOP + 500 * ROW_HEIGHT);
		const row = drawnRows().find((drawn) => drawn.cells[0].textContent === number);
		if (!row) throw new Error(`row ${number} is not drawn`);
		await fireEvent.click(row);
		expect(onOpen).toHaveBeenCalledWith(rows[index]);
		await fireEvent.click(within(row).getByRole('button', { name: 'Duplicate package' }));
		expect(onDuplicate).toHaveBeenCalledWith(rows[index]);
		await fireEvent.click(within(row).getByRole('button', { name: 'Delete package' }));
		expect(onDelete).toHaveBeenCalledWith(place);
		expect(onOpen).toHaveBeenCalledTimes(1);
		// The sizer row holds the longest number of those shown.
		const sizer = document.querySelector('tbody tr.column-sizer') as HTMLTableRowElement;
		expect(sizer.cells[0].textContent).toBe(places ? '#2000' : '#1000');
	});

	it.each([
		['pointer', 'pointerdown', [], 'BODY'],
		['keyboard', 'keydown', [BODY_TOP + 900 * ROW_HEIGHT - VIEWPORT / 2], '#901']
	])(
		'%s: a row far out of view gets the focus, the page scrolled to it, only from the keyboard',
		async (_user, lastPress, scrolledTo, focused) => {
			const scrolls = vi.spyOn(window, 'scrollTo').mockImplementation((options) => placeViewport((options as ScrollToOptions).top ?? 0));
			noteInputKind(new Event(lastPress));
			placeViewport(0);
			const { table } = show(packages(1000));
			await table.focusPackage('901 pin P');
			expect(scrolls.mock.calls.map(([options]) => (options as ScrollToOptions).top)).toEqual(scrolledTo);
			const focus = document.activeElement as HTMLElement;
			expect(focus instanceof HTMLTableRowElement ? focus.cells[0].textContent : focus.tagName).toBe(focused);
		}
	);

	it('fills the rows it draws with the packages a filter leaves, the focus leaving a row given to another place', async () => {
		placeViewport(0);
		const rows = packages(1000);
		const { rerender } = render(PackageTable, {
			props: { rows, sortKey: 'default', descending: false, onSort: vi.fn(), onOpen: vi.fn(), onDuplicate: vi.fn(), onDelete: vi.fn(), onAdd: vi.fn() }
		});
		await vi.waitFor(() => expect(positions()).toHaveLength(16));
		const drawn = drawnRows();
		drawn[0].focus();
		const even = [...rows.keys()].filter((place) => place % 2 === 1);
		await rerender({ rows: even.map((place) => rows[place]), places: even, allRows: rows });
		expect(drawnRows()).toEqual(drawn);
		expect(positions()).toEqual(firstPositions(32).filter((_, i) => i % 2 === 1));
		expect(document.activeElement).toBe(document.body);
	});

	it('keeps the focus on a row in view while the window draws more rows or scrolls', async () => {
		placeViewport(BODY_TOP + 500 * ROW_HEIGHT);
		show(packages(1000));
		await vi.waitFor(() => expect(positions()).toHaveLength(30));
		drawnRows().find((row) => row.cells[0].textContent === '#515')?.focus();
		Object.defineProperty(window, 'innerHeight', { value: 2 * VIEWPORT, configurable: true });
		await fireEvent(window, new Event('resize'));
		await scrollTo(BODY_TOP + 502 * ROW_HEIGHT);
		expect([positions()[0], positions().at(-1)]).toEqual(['#493', '#532']);
		expect((document.activeElement as HTMLTableRowElement).cells[0].textContent).toBe('#515');
	});

	it('built behind the package form, measures its rows once shown, not while hidden', async () => {
		placeViewport(0);
		const behindForm = document.body.appendChild(document.createElement('div'));
		behindForm.hidden = true;
		const { component } = render(PackageTable, {
			target: behindForm,
			props: { rows: packages(1000), sortKey: 'default', descending: false, onSort: vi.fn(), onOpen: vi.fn(), onDuplicate: vi.fn(), onDelete: vi.fn(), onAdd: vi.fn() }
		});
		// Rows of the estimated height fill the window meanwhile; the form's scrolling and a taller
		// window change nothing while the table is hidden.
		await vi.waitFor(() => expect(positions()).toHaveLength(20));
		await scrollTo(BODY_TOP + 100 * ROW_HEIGHT);
		Object.defineProperty(window, 'innerHeight', { value: 2 * VIEWPORT, configurable: true });
		await fireEvent(window, new Event('resize'));
		expect([positions()[0], positions().at(-1)]).toEqual(['#1', '#20']);
		// Closing the form shows the table where the page was when it opened.
		behindForm.hidden = false;
		placeViewport(BODY_TOP + 500 * ROW_HEIGHT);
		component.measureAgain();
		await tick();
		expect([positions()[0], positions().at(-1)]).toEqual(['#491', '#530']);
		behindForm.remove();
	});

	// A filter leaves the widths alone: the rows it hides still size the columns.
	it.each([
		['every row shown', false],
		['a filter showing the odd rows', true]
	])('sizes its columns by the longest text of every row, drawn or not: %s', async (_case, filtered) => {
		const rows = packages(1000);
		rows[900] = { ...rows[900], name: 'A very long name far down', cost: 123456789, perf: 1234.5 };
		rows[950] = { ...rows[950], time: 120, stab: 99, res: 0 };
		const odd = [...rows.keys()].filter((place) => place % 2 === 1);
		if (filtered) show(odd.map((place) => rows[place]), odd, rows);
		else show(rows);
		const sizer = document.querySelector('tbody tr[aria-hidden="true"]:not(.spacer)') as HTMLTableRowElement;
		expect(sizer.cells[9].querySelector('icon')).not.toBeNull();
		expect([...sizer.cells].map((cell) => cell.textContent?.trim())).toEqual(
			['#1000', '', 'A very long name far down', '$123 456 789', '120D', '$10', '1 234.5', '99', '0', '', '', '']
		);
	});
});

const firstPositions = (count: number) => Array.from({ length: count }, (_, i) => `#${i + 1}`);

it('tells screen readers how many rows a long table has and where each drawn row stands', async () => {
	layOut();
	const rows = packages(1000);
	rows[500] = { ...rows[500], res: 0 };
	show(rows);
	await scrollTo(BODY_TOP + 500 * ROW_HEIGHT);
	expect(document.querySelector('table')!.getAttribute('aria-rowcount')).toBe('1002'); // the head and the add row too
	const row = drawnRows().find((drawn) => drawn.cells[0].textContent === '#501')!;
	expect(row.getAttribute('aria-rowindex')).toBe('502');
	expect(row.cells[9].textContent).toBe('Has associated research');
	expect(document.querySelector('tfoot tr')!.getAttribute('aria-rowindex')).toBe('1002');
});

it('draws every row of a short table, and nothing else', () => {
	layOut();
	show(packages(200));
	expect(positions()).toEqual(firstPositions(200));
	expect(document.querySelectorAll('tbody tr:not(.package-item)')).toHaveLength(0);
});

it('draws the first rows of a long table where nothing is laid out, at an estimated row height', () => {
	// A window of 520 px at the top of the page holds ten rows of 52 px.
	Object.defineProperty(window, 'innerHeight', { value: 520, configurable: true });
	placeViewport(0);
	show(packages(1000));
	expect(positions()).toEqual(firstPositions(10));
	// The rows not drawn take their space at once, so the first layout is the whole table's.
	expect(spacerHeights()).toEqual([990 * 52]);
});

it('sorts on every click of a column head, the second of a double click too, unlike the add row', async () => {
	// As the root frame installs it on the whole page.
	document.addEventListener('click', cancelRepeatedClick, true);
	const onSort = vi.fn();
	const onAdd = vi.fn();
	render(PackageTable, {
		props: { rows: packages(2), sortKey: 'default', descending: false, onSort, onOpen: vi.fn(), onDuplicate: vi.fn(), onDelete: vi.fn(), onAdd }
	});
	const head = within(document.querySelector('thead') as HTMLElement).getByText('Cost');
	const addRow = document.querySelector('button.add-btn') as HTMLElement;
	for (const detail of [1, 2]) {
		head.dispatchEvent(new MouseEvent('click', { detail, bubbles: true, cancelable: true }));
		addRow.dispatchEvent(new MouseEvent('click', { detail, bubbles: true, cancelable: true }));
	}
	document.removeEventListener('click', cancelRepeatedClick, true);
	expect([onSort.mock.calls, onAdd.mock.calls.length]).toEqual([[['cost'], ['cost']], 1]);
});
