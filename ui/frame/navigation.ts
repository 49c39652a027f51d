// Moving between the three screens inside the page: a new history entry, the old screen
// removed and the new one built afresh, the window scrolled to the top and the focus on the body.
import { goto, preloadCode } from '$app/navigation';

export type ScreenPath = '/' | '/new' | '/edit';

const SCREENS: readonly ScreenPath[] = ['/', '/new', '/edit'];

export function navigate(path: ScreenPath): void {
	void goto(path);
}

/** Fetches the other screens' code once the first screen has been painted: the start page loads
 *  only its own, and a screen's code then need not be awaited when the user moves on. */
export function preloadOtherScreens(): void {
	const others = SCREENS.filter((path) => path !== location.pathname);
	// The timer set from an animation frame runs once that frame has been painted.
	requestAnimationFrame(() =>
		setTimeout(() => {
			for (const path of others) preloadCode(path).catch(() => {}); // a failure shows when navigating
		})
	);
}
