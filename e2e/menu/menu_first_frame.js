// path: /
// The menu is drawn into the start page: the first frame shows it, in its own faces, before the
// interface's script has run, and the interface takes it over without moving anything.
const first = await firstFrame;
assert(!first.interfaceStarted, 'the first frame came before the interface started');
assert(first.menuButtons.join() === 'New Modification,Load Modification', `buttons in the first frame: ${first.menuButtons}`);
for (const face of ['normal 400', 'normal 500']) {
	assert(first.faces.includes(face), `the face ${face} was ready for the first frame, loaded: ${first.faces}`);
}
await painted();
assert($$('button.main-menu-btn').length === 2, 'one menu, the interface’s own');
assert(first.places.join() === menuPlaces().join(), `the parts stayed in place: ${first.places} against ${menuPlaces()}`);
