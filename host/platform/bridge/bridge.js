// Runs at document start in the top frame of every page the window loads, before any page
// script: the page's one way to post requests to the host, and the hand-off of links that ask
// for a new window to the desktop's browser.
(() => {
	const channel = window.webkit.messageHandlers.hostIpc;

	// Maps become plain objects; fields holding undefined vanish as JSON.stringify drops them.
	const asPlain = (_key, value) => (value instanceof Map ? Object.fromEntries(value) : value);

	// Whether a Map sits anywhere in the request, so that the replacer (a call per value, slow
	// for a file's bytes) runs only when it has work to do.
	const holdsMap = (value) => {
		if (value instanceof Map) return true;
		if (typeof value !== 'object' || value === null) return false;
		for (const field of Array.isArray(value) ? value : Object.values(value)) {
			if (typeof field === 'object' && field !== null && holdsMap(field)) return true;
		}
		return false;
	};

	// A longer request text goes in parts, each sent once the host has taken the one before:
	// its main loop then handles one part at a time between two frames, where the whole text of
	// a large file's bytes would hold it up for longer than a frame. Each part names this page,
	// its upload and its place in it, so that the host never joins parts of different pages or
	// in the wrong order, and the request's ids, so that a refused upload is still answered.
	const PART_LENGTH = 1 << 18;
	const PAGE = Array.from(crypto.getRandomValues(new Uint32Array(4)), (n) => n.toString(16)).join('-');
	let lastUpload = 0;
	const partTaken = new Map(); // upload number -> resolves once the host took or refused its latest part
	Object.defineProperty(window, '__HOST_IPC_TAKEN__', {
		value: (page, upload, taken) => {
			if (page === PAGE) partTaken.get(upload)?.(taken);
		},
		enumerable: false
	});

	const isHighSurrogate = (code) => code >= 0xd800 && code <= 0xdbff;

	const sendInParts = async (text, { callback, error }) => {
		const upload = ++lastUpload;
		for (let at = 0, part = 0; at < text.length; part++) {
			let end = Math.min(at + PART_LENGTH, text.length);
			// A character outside the BMP stays whole in one part.
			if (end < text.length && isHighSurrogate(text.charCodeAt(end - 1))) end--;
			const last = end === text.length;
			const taken = last ? null : new Promise((resolve) => partTaken.set(upload, resolve));
			channel.postMessage({ page: PAGE, upload, part, text: text.slice(at, end), last, callback, error });
			// Refused: the host has answered the request with the reason.
			if (!last && !(await taken)) break;
			at = end;
		}
		partTaken.delete(upload);
	};

	const post = (request) => {
		const text = JSON.stringify(request, holdsMap(request) ? asPlain : undefined);
		if (text.length <= PART_LENGTH) channel.postMessage(text);
		else sendInParts(text, request);
	};
	Object.defineProperty(window, '__HOST_IPC__', { value: post, enumerable: false });

	// The calls the host makes into the page, window.fkPage.<call>. The page adds a call, or puts
	// one in place of another of its name, only with fkPage.add({ name: function, ... }): page
	// script can neither replace fkPage nor assign, redefine or remove one of its calls.
	const calls = {};
	Object.defineProperty(calls, 'add', {
		value: (added) => {
			for (const [name, call] of Object.entries(added)) {
				if (typeof call !== 'function' || name === 'add') throw new TypeError(`fkPage.${name} cannot be added`);
				Object.defineProperty(calls, name, { value: call, enumerable: true, writable: true, configurable: true });
			}
		}
	});
	const refuse = () => false;
	const pageCalls = new Proxy(calls, {
		set: refuse,
		defineProperty: refuse,
		deleteProperty: refuse,
		setPrototypeOf: refuse,
		preventExtensions: refuse
	});
	Object.defineProperty(window, 'fkPage', { value: pageCalls, enumerable: false });

	const EXTERNAL = /^(https?:\/\/|mailto:|tel:)/;

	const opensNewWindow = (link) => {
		if (link.hasAttribute('target')) return link.target === '_blank';
		return document.head?.querySelector('base')?.target === '_blank';
	};

	const handOffExternalLinks = () => {
		document.body.addEventListener('click', (event) => {
			const link = event.target instanceof Element ? event.target.closest('a') : null;
			if (!link || !EXTERNAL.test(link.href) || !opensNewWindow(link)) return;
			event.preventDefault();
			// A hand-off without ids: the host sends no answer for it.
			post({ cmd: 'openExternal', path: link.href });
		});
	};

	if (document.readyState === 'loading') {
		document.addEventListener('DOMContentLoaded', handOffExternalLinks, { once: true });
	} else {
		handOffExternalLinks();
	}
})();
