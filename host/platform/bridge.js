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

	const post = (request) =>
		channel.postMessage(JSON.stringify(request, holdsMap(request) ? asPlain : undefined));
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
