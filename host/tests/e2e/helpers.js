// Page-side helpers for end-to-end scenarios, injected before the page's own scripts.
// Scenario bodies call them as plain globals.
(() => {
	const consoleLines = [];
	for (const level of ['log', 'info', 'warn', 'error']) {
		const original = console[level].bind(console);
		console[level] = (...args) => {
			consoleLines.push(`${level}: ${args.map(String).join(' ')}`);
			original(...args);
		};
	}

	const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
	const $ = (selector) => document.querySelector(selector);
	const $$ = (selector) => [...document.querySelectorAll(selector)];

	function assert(condition, message) {
		if (!condition) throw new Error(`assertion failed: ${message}`);
	}

	// Waits until a selector matches or a predicate returns something truthy; returns it.
	async function waitFor(what, timeoutMs = 5000) {
		const probe = typeof what === 'string' ? () => $(what) : what;
		const deadline = performance.now() + timeoutMs;
		for (;;) {
			const found = await probe();
			if (found) return found;
			if (performance.now() > deadline) throw new Error(`timed out waiting for ${what}`);
			await sleep(20);
		}
	}

	function element(target) {
		const found = typeof target === 'string' ? $(target) : target;
		if (!found) throw new Error(`no element ${target}`);
		return found;
	}

	function click(target) {
		element(target).click();
	}

	// Sets a field's value as typing would and lets the page see input and change events.
	function typeInto(target, text) {
		const field = element(target);
		field.focus();
		field.value = text;
		field.dispatchEvent(new Event('input', { bubbles: true }));
		field.dispatchEvent(new Event('change', { bubbles: true }));
	}

	// Resolves after the next two animation frames, when what was changed has been painted.
	const painted = () =>
		new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));

	Object.assign(window, { sleep, $, $$, assert, waitFor, click, typeInto, painted, consoleLines });
})();

// The test side: files in the scenario's temporary folder, queued dialog answers, xdotool.
(() => {
	const pending = new Map();
	let next = 1;
	window.__e2eReply = ([id, ok, value]) => {
		const { resolve, reject } = pending.get(id);
		pending.delete(id);
		if (ok) resolve(value);
		else reject(new Error(`e2eHost: ${value}`));
	};
	window.e2eHost = (op, args = null) =>
		new Promise((resolve, reject) => {
			const id = next++;
			pending.set(id, { resolve, reject });
			window.webkit.messageHandlers.e2e.postMessage(JSON.stringify({ id, op, args }));
		});
})();

// Adds a style sheet for the scenario's own markup. The host adds it for the page, since
// the pages' security policy refuses style elements that a script adds.
window.addStyle = (css) => e2eHost('addStyle', { css });

// Sends one host request the way the interface does and resolves with its answer; rejects with
// the failure's text.
window.hostCall = (cmd, args = {}) =>
	new Promise((resolve, reject) => {
		const ids = crypto.getRandomValues(new Uint32Array(2));
		const [ok, failed] = [`_${ids[0]}`, `_${ids[1]}`];
		const settle = (finish) => (value) => {
			delete window[ok];
			delete window[failed];
			finish(value);
		};
		Object.defineProperty(window, ok, { value: settle(resolve), configurable: true });
		Object.defineProperty(window, failed, { value: settle(reject), configurable: true });
		window.__HOST_IPC__({ cmd, callback: ids[0], error: ids[1], ...args });
	});

// Expects a host request to fail and returns its text.
window.hostFailure = async (cmd, args = {}) => {
	try {
		await hostCall(cmd, args);
	} catch (text) {
		return text;
	}
	throw new Error(`${cmd} was expected to fail`);
};
