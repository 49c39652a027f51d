// path: /new
// The start page at "/new" carries the menu drawn at build time too, but never shows it.
const first = await firstFrame;
assert(first.menuButtons.length === 0, `no menu in the first frame, got ${first.menuButtons}`);
await waitFor('.new-mod-screen');
assert($$('button.main-menu-btn').length === 0, 'no menu once the screen is up');
