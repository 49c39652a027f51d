// Inlined into the head of the start pages by the build (finish-build.mjs); runs before anything
// is drawn. The main menu is drawn into the start page at build time, so that it is painted
// before the interface's script has run: it shows only where the menu is the screen, and the
// interface's script loads after its first frame. Until that script has taken the menu over, its
// buttons have no handlers of their own: the first one clicked is noted here for the interface
// to click again.
(() => {
	if (location.pathname !== '/') document.documentElement.classList.add('fk-other-screen');
	const startPage = { clicked: undefined, firstFrame: new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve))) };
	addEventListener(
		'click',
		(event) => {
			const button = event.target instanceof Element && event.target.closest('#fk-prerendered button');
			if (button) startPage.clicked ??= button.textContent.trim();
		},
		true
	);
	window.fkStartPage = startPage;
})();
