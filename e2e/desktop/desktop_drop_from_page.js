// path: /
// A drag that starts in the page grants nothing: page script may put any file's address in a
// drag, but dropping it onto the window neither opens that file nor lets the page read it.
const opened = [];
await stubPageCalls({ openFile: async (...call) => void opened.push(call) });
const secret = await writeModFile('private.fkmod', [
	modHeader({ author: 'A', name: 'Private', version: '1' })
]);
const refusal = `path not allowed on the configured scope: ${secret}`;
const readRefused = async () => (await hostFailure('readFileText', { path: secret, options: {} })) === refusal;
assert(await readRefused(), 'the page cannot read the file before the drag');

await addStyle('#page-drag { position: fixed; left: 80px; top: 80px; width: 240px; height: 80px; background: #fc6; z-index: 10; }');
const handle = Object.assign(document.createElement('div'), { id: 'page-drag', draggable: true, textContent: 'drag me' });
const seen = { pressed: false, started: false, ended: false };
handle.addEventListener('pointerdown', () => (seen.pressed = true));
handle.addEventListener('dragstart', (event) => {
	event.dataTransfer.setData('text/uri-list', fileUri(secret));
	seen.started = true;
});
handle.addEventListener('dragend', () => (seen.ended = true));
document.body.append(handle);
await waitFor(() => getComputedStyle(handle).position === 'fixed');
await painted();

// The real pointer presses on the element, moves far enough to start a drag, moves over the
// window (the page takes no drops itself, so the window is the drop site) and lets go there.
const appWindow = await appWindowId();
const move = (x, y) => e2eHost('xdotool', [['mousemove', '--window', appWindow, String(x), String(y)]]);
await e2eHost('watchDrags');
await move(200, 120);
await e2eHost('xdotool', [['mousedown', '1']]);
await waitFor(() => seen.pressed);
await move(230, 140);
await waitFor(() => seen.started);
const motions = (await e2eHost('dragState')).motions;
await move(640, 420);
await waitFor(async () => (await e2eHost('dragState')).motions > motions);
await e2eHost('xdotool', [['mouseup', '1']]);
await waitFor(() => seen.ended);
assert((await e2eHost('dragState')).drops === 1, 'the drag was dropped on the window');

assert(opened.length === 0, `the page was asked to open ${JSON.stringify(opened)}`);
assert(await readRefused(), 'the page still cannot read the file');
handle.remove();
await painted();
