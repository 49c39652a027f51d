// path: /
// Requests in parts never outlive their page and cannot pile up: the part of an upload that a
// page sends as it goes away is never joined with the next page's, and a part out of its place
// or past the host's limits is refused with an answer, not dropped. The scenario runs twice:
// before the reload, and again in the page that comes next.
const dir = await e2eHost('tempDir');
const reloaded = `${dir}/reloaded`;
const longPath = (start) => start + 'x'.repeat(300_000);
if (!(await e2eHost('exists', { path: reloaded }))) {
	// The first part of this long request reaches the host while the next page is on its way.
	addEventListener('pagehide', () =>
		window.__HOST_IPC__({ cmd: 'readFileText', callback: 1, error: 2, path: longPath('/left'), options: {} })
	);
	await e2eHost('writeFile', { path: reloaded, text: '' });
	await e2eHost('reloadPage');
	await new Promise(() => {}); // the page goes under this run
}

// Resolves with the text of a request's answer, success or failure, once it comes.
async function answerOf(send) {
	const ids = crypto.getRandomValues(new Uint32Array(2));
	let answer;
	for (const id of ids) {
		Object.defineProperty(window, `_${id}`, { value: (value) => (answer = { value }), configurable: true });
	}
	send(ids[0], ids[1]);
	await waitFor(() => answer);
	for (const id of ids) delete window[`_${id}`];
	return answer.value;
}

const path = longPath('/next');
const refused = `path not allowed on the configured scope: ${path}`;
const request = (callback, error) => window.__HOST_IPC__({ cmd: 'readFileText', callback, error, path, options: {} });
assert((await answerOf(request)) === refused, 'the long request of the page that came next is answered');

// Parts made by hand, as page script could send them.
const channel = window.webkit.messageHandlers.hostIpc;
const part = (upload, number, last, callback, error) =>
	channel.postMessage({ page: 'by hand', upload, part: number, text: '{', last, callback, error });
const outOfOrder = await answerOf((callback, error) => part(1, 1, true, callback, error));
assert(outOfOrder === 'host request refused: its parts came out of order', outOfOrder);
for (let upload = 1; upload <= 16; upload++) part(upload, 0, false);
const tooMany = await answerOf((callback, error) => part(17, 0, false, callback, error));
assert(tooMany === 'host request refused: more than 16 requests in parts are open', tooMany);
