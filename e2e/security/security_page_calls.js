// path: /
// Page script cannot put calls of its own in place of the ones the host makes into the page
// (window.fkPage), and the web view's own context menu never opens, even where the page's own
// refusal of it does not run.
await waitFor(() => window.fkPage?.openFile && window.fkPage?.unsavedModName);
const page = window.fkPage;
const { openFile, unsavedModName } = page;
const fake = () => null;
const attempts = [
	() => (window.fkPage = { unsavedModName: fake }),
	() => Object.defineProperty(window, 'fkPage', { get: () => ({ unsavedModName: fake }) }),
	() => delete window.fkPage,
	() => (window.fkPage.unsavedModName = fake),
	() => Object.assign(window.fkPage, { unsavedModName: fake }),
	() => Object.defineProperty(window.fkPage, 'unsavedModName', { get: () => fake }),
	() => delete window.fkPage.openFile,
	() => Object.setPrototypeOf(window.fkPage, { unsavedModName: fake })
];
for (const attempt of attempts) {
	try {
		attempt();
	} catch {
		// refused
	}
}
assert(window.fkPage === page, 'window.fkPage is the same object');
assert(page.openFile === openFile && page.unsavedModName === unsavedModName, 'the calls are the interface\'s own');
assert(JSON.stringify(Object.keys(page).sort()) === '["openFile","saveBeforeClose","unsavedModName"]', Object.keys(page));

// A right click whose event never reaches the page's own handler.
let menuEvents = 0;
addEventListener('contextmenu', (event) => {
	menuEvents++;
	event.stopImmediatePropagation();
}, true);
await pointAt($('main'));
await e2eHost('xdotool', [['click', '3']]);
await waitFor(() => menuEvents === 1);
// The web view asks the host for its menu as soon as the event is over; a request sent after
// that is answered only once the host has decided.
await new Promise((resolve) => setTimeout(resolve));
assert((await hostCall('appVersion')) === '1.0.0', 'answered');
const shown = await e2eHost('visibleWindows');
assert(shown.length === 1 && shown[0].title === 'FK Mod Tool', `only the window is shown: ${JSON.stringify(shown)}`);
