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
	// a large file's bytes would hold it up for longer than a frame.
	const PART_LENGTH = 1 << 18;
	let lastUpload = 0;
	const partTaken = new Map(); // upload number -> resolves once the host took its latest part
	Object.defineProperty(window, '__HOST_IPC_TAKEN__', {
		value: (upload) => partTaken.get(upload)?.(),
		enumerable: false
	});

	const isHighSurrogate = (code) => code >= 0xd800 && code <= 0xdbff;

	const sendInParts = async (text) => {
		const upload = ++lastUpload;
		for (let at = 0; at < text.length; ) {
			let end = Math.min(at + PART_LENGTH, text.length);
			// A character outside the BMP stays whole in one part.
			if (end < text.length && isHighSurrogate(text.charCodeAt(end - 1))) end--;
			const last = end === text.length;
			const taken = last ? null : new Promise((resolve) => partTaken.set(upload, resolve));
			channel.postMessage({ upload, part: text.slice(at, end), last });
			await taken;
			at = end;
		}
		partTaken.delete(upload);
	};

	const post = (request) => {
		const text = JSON.stringify(request, holdsMap(request) ? asPlain : undefined);
		if (text.length <= PART_LENGTH) channel.postMessage(text);
		else sendInParts(text);
	};
	Object.defineProperty(window, '__HOST_IPC__', { value: post, enumerable: false });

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
