// @vitest-environment jsdom
import { readFileSync } from 'node:fs';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { takeOverPrerenderedMenu } from './prerendered_menu';

// The start page's own script, as the build inlines it into the page's head.
const START_PAGE_SCRIPT = readFileSync(`${import.meta.dirname}/../scripts/start-page.js`, 'utf8');
const MENU = ['New Modification', 'Load Modification'];

function runStartPageScript(path: string): void {
	history.replaceState(null, '', path);
	new Function(START_PAGE_SCRIPT)();
}

const drawnMenu = (): HTMLElement => {
	const drawn = document.body.appendChild(document.createElement('div'));
	drawn.id = 'fk-prerendered';
	drawn.innerHTML = `<main>${MENU.map((text) => `<button type="button"> ${text} </button>`).join('')}</main>`;
	return drawn;
};

/** The interface's own menu, mounted beside the drawn one; the clicks its buttons took. */
function liveMenu(): string[] {
	const clicks: string[] = [];
	const main = document.body.appendChild(document.createElement('main'));
	for (const text of MENU) {
		const button = main.appendChild(document.createElement('button'));
		button.textContent = text;
		button.addEventListener('click', () => clicks.push(text));
	}
	return clicks;
}

const drawnButton = (drawn: HTMLElement, text: string) =>
	[...drawn.querySelectorAll('button')].find((button) => button.textContent!.trim() === text)!;

beforeEach(() => vi.stubGlobal('requestAnimationFrame', (run: () => void) => setTimeout(run)));
afterEach(() => {
	document.body.replaceChildren();
	document.documentElement.className = '';
	vi.unstubAllGlobals();
});

describe('the menu drawn into the start page', () => {
	it.each([
		['/', false],
		['/new', true],
		['/edit', true],
		['/nothing', true]
	])('at %s is hidden: %s', (path, hidden) => {
		runStartPageScript(path);
		expect(document.documentElement.classList.contains('fk-other-screen')).toBe(hidden);
	});

	it('gives way to the live menu, which takes the first button clicked before the script ran, once', () => {
		runStartPageScript('/');
		const drawn = drawnMenu();
		drawnButton(drawn, 'Load Modification').click();
		drawnButton(drawn, 'New Modification').click();
		const clicks = liveMenu();
		takeOverPrerenderedMenu();
		expect(document.getElementById('fk-prerendered')).toBeNull();
		expect(clicks).toEqual(['Load Modification']);
		takeOverPrerenderedMenu();
		expect(clicks).toEqual(['Load Modification']);
	});

	it('hands the focus on to the same live button, and clicks nothing when nothing was clicked', () => {
		runStartPageScript('/');
		drawnButton(drawnMenu(), 'Load Modification').focus();
		const clicks = liveMenu();
		takeOverPrerenderedMenu();
		expect(document.activeElement?.textContent).toBe('Load Modification');
		expect(clicks).toEqual([]);
	});

	it('starts the interface only after the first frame', async () => {
		const frames: (() => void)[] = [];
		vi.stubGlobal('requestAnimationFrame', (run: () => void) => frames.push(run));
		runStartPageScript('/');
		const started = vi.fn();
		void (window as unknown as { fkStartPage: { firstFrame: Promise<void> } }).fkStartPage.firstFrame.then(started);
		await new Promise((resolve) => setTimeout(resolve, 10));
		expect(started).not.toHaveBeenCalled();
		frames.forEach((run) => run());
		await vi.waitFor(() => expect(started).toHaveBeenCalled());
	});
});
