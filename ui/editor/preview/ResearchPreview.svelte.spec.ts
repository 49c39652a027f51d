// @vitest-environment jsdom
import { fireEvent, render, screen } from '@testing-library/svelte';
import { expect, it, vi } from 'vitest';
import { NEW_PACKAGE_DEFAULTS, RESEARCH_READ_DEFAULTS, type Mod } from '../../model';
import ResearchPreview from './ResearchPreview.svelte';

const modWithNova = (): Mod => ({
	meta: { author: 'A', name: 'M', version: '1', gameVersion: '0.2.12', toolVersion: '1.0.0' },
	packages: [
		{ ...NEW_PACKAGE_DEFAULTS, name: '300 pin Nova', res: 0, img: 'PGAGold' },
		{ ...NEW_PACKAGE_DEFAULTS, name: '9999 pin ABCDEFGHIJ', res: 0, img: '' },
		{ ...NEW_PACKAGE_DEFAULTS, name: '2 pin Ready', res: 1 }
	],
	research: [
		{ ...RESEARCH_READ_DEFAULTS, name: '300 pin Nova', x: 36.5, y: 1, cost: null },
		{ ...RESEARCH_READ_DEFAULTS, name: '9999 pin ABCDEFGHIJ', x: 2, y: 3 }
	]
});

function show(mod: Mod | undefined) {
	const onExit = vi.fn();
	const { container, rerender } = render(ResearchPreview, { props: { mod, onExit } });
	const boxes = () => [...container.querySelectorAll<HTMLElement>('.box')];
	const boxOf = (name: string) => boxes().find((box) => box.dataset.tooltip?.startsWith(`${name}\n`)) as HTMLElement;
	return { rerender, onExit, boxes, boxOf };
}

it('draws the base tree and the mod\'s unresearched packages, marked as the mod\'s own', () => {
	const { boxes, boxOf } = show(modWithNova());
	expect(boxes()).toHaveLength(88);
	expect(boxes().filter((box) => box.classList.contains('mod-research'))).toStrictEqual([boxOf('300 pin Nova'), boxOf('9999 pin ABCDEFGHIJ')]);

	const nova = boxOf('300 pin Nova');
	expect(nova.className).toMatch(/\bbox column-center tooltip tooltip-abs\b/);
	expect(nova.classList.contains('tooltip-bottom')).toBe(true);
	expect([nova.style.left, nova.style.top]).toStrictEqual(['3645px', '24px']);
	expect(nova.dataset.tooltip).toBe('300 pin Nova\nCost: $null\nResearch needed: 0\nX 36.5, Y 1\nMin. 0 xp, Y0');
	expect(nova.querySelector('img')?.getAttribute('src')).toBe('/package/PGAGold.png');
	expect(nova.querySelector('.res-name')?.textContent).toBe('Nova300');

	const long = boxOf('9999 pin ABCDEFGHIJ');
	expect(long.classList.contains('tooltip-bottom')).toBe(false);
	expect(long.querySelector('img')?.getAttribute('src')).toBe('/package/LGA.png');
	expect(long.querySelector('.res-name')?.className).toMatch(/\bres-name res-name-long res-name-longer\b/);
});

it('shows a box without picture as its label in two lines', () => {
	const clock = show(undefined).boxOf('1.5MHz max clock speed');
	expect(clock.querySelector('img')).toBeNull();
	expect([...clock.querySelectorAll('p')].map((line) => [line.className.split(' ')[0], line.textContent])).toStrictEqual([
		['res-head', '1.5'],
		['res-tail', 'MHz']
	]);
});

it('keeps the tree it opened with while the mod changes, and closes through its button', async () => {
	const { rerender, onExit, boxes } = show(modWithNova());
	await rerender({ mod: undefined });
	expect(boxes()).toHaveLength(88);
	expect(screen.getByText('Research & Development')).toBeTruthy();

	await fireEvent.click(screen.getByRole('button', { name: 'Close' }));
	expect(onExit).toHaveBeenCalledOnce();
	expect(screen.getByRole('button', { name: 'Close' }).getAttribute('aria-keyshortcuts')).toBe('Escape');
	await fireEvent.keyDown(document.body, { key: 'Escape' });
	expect(onExit).toHaveBeenCalledTimes(2);
});

it('opens on a package\'s box, scrolled to the middle of the area and ringed', () => {
	const scrollTo = vi.fn();
	Element.prototype.scrollTo = scrollTo;
	try {
		const { container } = render(ResearchPreview, { props: { mod: modWithNova(), box: 0, onExit: vi.fn() } });
		const shown = [...container.querySelectorAll<HTMLElement>('.box.shown-box')];
		expect(shown.map((box) => box.dataset.tooltip?.split('\n')[0])).toStrictEqual(['300 pin Nova']);
		// jsdom lays nothing out: the area has no size, and the box's place is the middle.
		expect(scrollTo).toHaveBeenCalledWith({ left: 3645 + 44, top: 24 + 44, behavior: 'instant' });
	} finally {
		Reflect.deleteProperty(Element.prototype, 'scrollTo');
	}
});
