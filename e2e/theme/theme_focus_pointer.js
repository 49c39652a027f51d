// path: /
// A press of the real pointer focuses a button without the keyboard's ring: the mouse look stays.
const load = await waitFor(() => buttonNamed('Load Modification', 'main'));
await e2eHost('queueOpen', null);
await pointAt(load);
// No key may follow the press: a key press turns the focus into keyboard focus, ring and all.
await e2eHost('xdotool', [['click', '1']]);
await waitFor(() => document.activeElement === load && requestsAnswered());
assert(getComputedStyle(load).outlineStyle === 'none', 'no ring after a pointer press');
