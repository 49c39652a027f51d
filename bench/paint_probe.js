// Injected at document start by the start-up benchmarks, into the application and the baseline
// alike: reports the first animation frame after the menu's buttons exist. The program stamps
// the time when the report arrives, so both pay the same for being measured.
(() => {
	// A first start shows "New Modification" and "Load Modification".
	const MENU_BUTTONS = 2;
	const ready = () => document.querySelectorAll('button.main-menu-btn').length >= MENU_BUTTONS;

	const observer = new MutationObserver(() => {
		if (!ready()) return;
		observer.disconnect();
		requestAnimationFrame(() => window.webkit.messageHandlers.benchPaint.postMessage('painted'));
	});
	observer.observe(document, { childList: true, subtree: true });
})();
