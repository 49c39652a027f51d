// The start page arrives with the main menu drawn in (the build renders it), painted before the
// interface's script has run. Once the screens are mounted beside it, in the same task, so that
// no frame shows both or neither, it goes; the button the user had focused or clicked on it is
// focused or clicked on the live menu.

/** What the start page's own script keeps for the interface. */
interface StartPage {
	/** The text of the first button clicked before the interface took over. */
	clicked?: string;
}

const PRERENDERED_ID = 'fk-prerendered';

const buttonText = (button: Element): string => button.textContent?.trim() ?? '';

function liveButton(text: string): HTMLButtonElement | undefined {
	return [...document.querySelectorAll('main button')].find(
		(button): button is HTMLButtonElement => button instanceof HTMLButtonElement && buttonText(button) === text
	);
}

export function takeOverPrerenderedMenu(): void {
	const drawn = document.getElementById(PRERENDERED_ID);
	if (!drawn) return;
	const focused = document.activeElement;
	const focusedText = focused instanceof HTMLButtonElement && drawn.contains(focused) ? buttonText(focused) : undefined;
	drawn.remove();
	if (focusedText) liveButton(focusedText)?.focus();
	const startPage = (window as { fkStartPage?: StartPage }).fkStartPage;
	const clicked = startPage?.clicked;
	if (startPage) startPage.clicked = undefined;
	if (clicked) liveButton(clicked)?.click();
}
