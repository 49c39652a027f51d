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

	// The interface has mounted its first screen (the menu drawn into the start page is gone).
	const interfaceStarted = new Promise((resolve) => addEventListener('fkpageready', resolve, { once: true }));

	// What the page's first frame shows: the menu's buttons in view, where its parts are, the faces
	// loaded by then, and whether the interface had started.
	const MENU_PARTS = 'main h1, main h2, button.main-menu-btn, footer';
	const firstFrame = new Promise((resolve) =>
		requestAnimationFrame(() => {
			const shown = [...document.querySelectorAll(MENU_PARTS)].filter((part) => part.getClientRects().length > 0);
			resolve({
				menuButtons: shown.filter((part) => part.matches('button')).map((button) => button.textContent.trim()),
				places: shown.map((part) => JSON.stringify(part.getBoundingClientRect())),
				faces: [...document.fonts].filter((face) => face.status === 'loaded').map((face) => `${face.style} ${face.weight}`),
				interfaceStarted: document.getElementById('fk-prerendered') === null
			});
		})
	);
	const menuPlaces = () => [...document.querySelectorAll(MENU_PARTS)].map((part) => JSON.stringify(part.getBoundingClientRect()));

	const $ = (selector) => document.querySelector(selector);
	const $$ = (selector) => [...document.querySelectorAll(selector)];
	// The element a selector finds, if it is laid out: the editor keeps its table, hidden, behind the
	// package form.
	const laidOut = (selector) => [...document.querySelectorAll(selector)].find((element) => element.getClientRects().length > 0) ?? null;

	function assert(condition, message) {
		if (!condition) throw new Error(`assertion failed: ${message}`);
	}

	// Waits until a selector matches or a predicate returns something truthy; returns it. The
	// probe runs again every 20 ms. The time limit only turns a state that never comes into a
	// failure, so it is generous: a loaded machine may take seconds for what usually takes less.
	async function waitFor(what, timeoutMs = 30000) {
		const probe = typeof what === 'string' ? () => $(what) : what;
		const deadline = performance.now() + timeoutMs;
		for (;;) {
			const found = await probe();
			if (found) return found;
			if (performance.now() > deadline) throw new Error(`timed out waiting for ${what}`);
			await new Promise((resolve) => setTimeout(resolve, 20));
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

	// Waits until the transitions and animations running under `root` (the whole page without one)
	// have ended; endless ones do not count, nor finished ones that keep their last frame. Asking
	// for them brings the styles up to date first, so a transition that a change just made is among
	// them even when no frame has run since.
	async function settled(root = document) {
		const running = () =>
			(root === document ? document.getAnimations() : root.getAnimations({ subtree: true })).filter(
				(animation) =>
					animation.playState === 'running' && animation.effect?.getComputedTiming().endTime !== Infinity
			);
		// A transition that is turned back midway is replaced by a new one: look again.
		for (let now = running(); now.length > 0; now = running()) {
			await Promise.allSettled(now.map((animation) => animation.finished));
		}
	}

	// True once the host has answered every request the page sent: the interface's client keeps a
	// one-shot window function "_<id>" per open request and removes it when the answer comes. The
	// code awaiting that answer has run by the time another task can look.
	const requestsAnswered = () => !Object.getOwnPropertyNames(window).some((name) => /^_\d+$/.test(name));

	// Waits until the pictures have loaded and decoded; fails for a broken one.
	async function decoded(images, what) {
		await Promise.all(images.map((image) => image.decode())).catch(() => {
			throw new Error(`${what} do not load`);
		});
	}

	// Scrolls an area over its whole extent, a viewport at a time, row by row, and calls `visit` once
	// each stop has been painted: for areas that draw only what is near their viewport.
	async function scrollThrough(area, visit) {
		const stops = (extent, size) => Array.from({ length: Math.ceil(extent / size) }, (_, step) => step * size);
		for (const top of stops(area.scrollHeight, area.clientHeight)) {
			for (const left of stops(area.scrollWidth, area.clientWidth)) {
				area.scrollTo({ left, top, behavior: 'instant' });
				await painted();
				await visit();
			}
		}
	}

	Object.assign(window, {
		interfaceStarted, firstFrame, menuPlaces, decoded, $, $$, laidOut, assert, waitFor, click, typeInto, painted, settled, requestsAnswered, consoleLines,
		scrollThrough
	});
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

	// Runs xdotool commands (argument lists, one after the other) and resolves once the page has
	// handled every key they press. The window hands keys to the page one at a time and in order,
	// so a Pause key pressed after them is the fence: once it comes up, everything before it has
	// been handled. The page never sees the fence.
	window.pressKeys = async (...commands) => {
		let fenceUp = false;
		const fence = (event) => {
			if (event.key !== 'Pause') return;
			event.stopImmediatePropagation();
			fenceUp ||= event.type === 'keyup';
		};
		addEventListener('keydown', fence, true);
		addEventListener('keyup', fence, true);
		try {
			await e2eHost('xdotool', [...commands, ['key', 'Pause']]);
			await waitFor(() => fenceUp);
		} finally {
			removeEventListener('keydown', fence, true);
			removeEventListener('keyup', fence, true);
		}
	};
})();

// Steps that many scenarios share: a mod file in the scenario's temporary folder loaded through
// the main menu, moving between screens, and the real pointer resting on an element.
(() => {
	// The line the tool writes under a mod file's header.
	const DASHES = '--Generated by Fabrikor Mod Tool by Quillon--';

	// The first button inside `within` whose text, without surrounding white space, is `text`.
	const buttonNamed = (text, within = 'body') =>
		$$(`${within} button`).find((button) => button.textContent.trim() === text);

	// Writes the lines as a file into the scenario's temporary folder; resolves with its path.
	async function writeModFile(name, lines, lineEnd = '\n') {
		const path = `${await e2eHost('tempDir')}/${name}`;
		await e2eHost('writeFile', { path, text: lines.join(lineEnd) });
		return path;
	}

	// Presses the menu's "Load Modification" with `path` as the file dialog's answer; null
	// cancels the dialog.
	async function loadFromMenu(path) {
		await e2eHost('queueOpen', path === null ? null : [path]);
		click(await waitFor(() => buttonNamed('Load Modification', 'main')));
	}

	// Moves to `href` the way the interface does: through an in-page link that the router takes over.
	function followLink(href) {
		const link = Object.assign(document.createElement('a'), { href });
		$('body > div').append(link);
		link.click();
	}

	// Moves the real pointer onto an element, halfway down and `fromLeft` pixels in from its left
	// edge (its middle without).
	async function pointAt(element, fromLeft) {
		const rect = element.getBoundingClientRect();
		const x = rect.left + (fromLeft ?? rect.width / 2);
		const y = rect.top + rect.height / 2;
		await e2eHost('xdotool', [['mousemove', '--window', await appWindowId(), String(Math.round(x)), String(Math.round(y))]]);
	}

	// The X11 id of the program's shown window titled `title` (or whose title passes it, a
	// function), once there is one, for xdotool.
	async function windowId(title) {
		const titled = typeof title === 'function' ? title : (shown) => shown === title;
		const shown = await waitFor(async () => (await e2eHost('visibleWindows')).find((w) => titled(w.title) && w.xid));
		return String(shown.xid);
	}

	// The program's own window, whose title ends in its name whatever mod it names first.
	function appWindowId() {
		return windowId((title) => title === 'FK Mod Tool' || title.endsWith(' \u2022 FK Mod Tool'));
	}

	// The text a tooltip draws: the first string of its bubble's generated content, which also
	// gives screen readers an empty alternative text after a slash.
	function tooltipText(element) {
		return /^"((?:[^"\\]|\\.)*)"/.exec(getComputedStyle(element, '::before').content)?.[1];
	}

	// Waits until the pointer rests on an element and its tooltip has faded in.
	async function tooltipShown(element) {
		await waitFor(() => element.matches(':hover'));
		await settled(element);
		assert(getComputedStyle(element, '::before').opacity === '1', 'the tooltip has faded in');
	}

	// Puts a fake desktop opener first on the host's PATH. The returned function waits for its next
	// run and resolves with the arguments it was given.
	async function fakeOpener() {
		const dir = await e2eHost('tempDir');
		const record = `${dir}/opened.txt`;
		await e2eHost('writeFile', { path: `${dir}/xdg-open`, text: `#!/bin/sh\nprintf '%s\\n' "$#" "$@" > '${record}'\n` });
		await e2eHost('chmod', { path: `${dir}/xdg-open`, mode: 0o755 });
		await e2eHost('prependPath', { dir });
		return async () => {
			const text = await waitFor(async () => (await e2eHost('readFile', { path: record }).catch(() => null))?.text);
			await e2eHost('remove', { path: record });
			const [count, ...lines] = text.split('\n');
			return lines.slice(0, Number(count));
		};
	}

	// The input or selector under a label of the form `form` matches; its own text first.
	const formField = (form, label) =>
		$$(`${form} label`).find((l) => l.firstChild.textContent.trim() === label || l.textContent.trim().startsWith(label))
			.querySelector('input, select');
	const packageField = (label) => formField('.package-form', label);
	const settingsField = (label) => formField('form', label);

	// Picks an option of one of the package form's selectors, as the user does.
	function choosePackageOption(label, value) {
		const select = packageField(label);
		select.value = value;
		select.dispatchEvent(new Event('change', { bubbles: true }));
	}

	// A real double click, with the pointer where it is, on what is under it: resolves once the
	// page has seen both clicks, which it sees first, before anything in it can act on them.
	async function doubleClickHere() {
		const clicks = [];
		addEventListener('click', (event) => clicks.push(event.detail), true);
		await e2eHost('xdotool', [['click', '--repeat', '2', '--delay', '80', '1']]);
		await waitFor(() => clicks.length === 2);
		assert(clicks.join() === '1,2', `one double click, got clicks ${clicks}`);
		await painted();
	}

	// Real key presses (xdotool key names, such as "Tab", "ctrl+s", "Return") and typed text; each
	// resolves once the page has handled them.
	const press = (...keys) => pressKeys(['key', ...keys]);
	const typeText = (text) => pressKeys(['type', '--delay', '10', text]);

	// Asserts that `element` has the keyboard's focus and draws the focus ring.
	function assertFocused(element, what) {
		assert(element && document.activeElement === element,
			`focus on ${what}, got ${document.activeElement?.outerHTML.slice(0, 120)}`);
		if (!element.matches('input, select, textarea')) {
			assert(getComputedStyle(element).outlineStyle === 'solid', `${what} draws the focus ring`);
		}
	}

	// Presses `key` until `element` has the focus, at most `limit` times.
	async function pressUntilFocused(key, element, what, limit = 40) {
		for (let presses = 0; document.activeElement !== element; presses++) {
			assert(presses < limit, `${key} never reaches ${what}`);
			await press(key);
		}
		assertFocused(element, what);
	}

	// A mod file's header line; the test mod's values where none are given.
	const modHeader = ({ author = 'Ann', name = 'Tiny Chips', version = '1.2', toolVersion = '1.0.0' } = {}) =>
		`[Author: ${author}][Name: ${name}][Mod Version: ${version}][Supported Version: 0.2.12][Tool Version: ${toolVersion}]`;

	// Writes a mod of `header` and these lines of its package list (the list's closing brace on the
	// last), loads it from the menu and waits for its table; the file's path.
	async function loadPackageLines(packageLines, header = modHeader(), name = 'tiny.fkmod') {
		const file = await writeModFile(name, [header, DASHES, 'Packages{', ...packageLines]);
		await loadFromMenu(file);
		await waitFor(() => location.pathname === '/edit' && $$('tbody tr.package-item').length === packageLines.length);
		return file;
	}

	// Writes a mod file of these lines, loads it from the menu with Ctrl+O and waits for its table;
	// the file's path.
	async function loadModByKeys(name, lines) {
		const file = await writeModFile(name, lines);
		await waitFor(() => buttonNamed('Load Modification', 'main'));
		await e2eHost('queueOpen', [file]);
		await press('ctrl+o');
		await waitFor(() => location.pathname === '/edit' && $('table.package-table'));
		return file;
	}

	// Loads a mod of two packages ("20 pin DIP", "24 pin Zed") from the menu and deletes the first,
	// so that the editor holds an unsaved change.
	async function holdUnsavedDeletion(header = modHeader(), name = 'tiny.fkmod') {
		await loadPackageLines(['20 pin DIP|1200|5|10|1.5|2|0.25|1|5000|0|DIP18;', '24 pin Zed|50|10|10|1|1|1|1|5000|0|DIP24;}'], header, name);
		click('tbody tr.package-item button[aria-label="Delete package"]');
	}

	// Saving before the window closes goes to `path`, the file the mod was loaded from; once the
	// page's save has run, `judge(text)` judges the file's text: 'ok', or what is wrong. Returns the
	// function that gives that verdict, '' until then.
	async function judgeSaveBeforeClose(path, judge) {
		const save = window.fkPage.saveBeforeClose;
		let verdict = '';
		window.fkPage.add({
			saveBeforeClose: async () => {
				const written = await save();
				verdict = judge((await e2eHost('readFile', { path })).text);
				return written && verdict === 'ok';
			}
		});
		return () => verdict;
	}

	// The new-mod screen's three text fields (name, authors, version), once they are all there.
	const newModFields = () =>
		waitFor(() => {
			const fields = ['mod name', 'mod author', 'mod version'].map((name) => $(`input[name="${name}"]`));
			return fields.every(Boolean) && fields;
		});

	// Creates a mod on the new-mod screen by keys alone: the fields in tab order, then Enter.
	async function createModByKeys(name, authors, version) {
		await waitFor(() => location.pathname === '/new' && $('input[name="mod name"]'));
		for (const [field, text] of [['mod name', name], ['mod author', authors], ['mod version', version]]) {
			await press('Tab');
			assertFocused($(`input[name="${field}"]`), field);
			await typeText(text);
		}
		await press('Return');
		await waitFor(() => location.pathname === '/edit' && $('table.package-table'));
	}

	// The recovery copies in the run's state folder, read: [{ name, text, copy }]. A copy that is
	// still empty (its first text about to take its place) or gone meanwhile is left out.
	async function recoveryCopies() {
		const folder = await e2eHost('recoveryFolder');
		const copies = [];
		for (const name of await e2eHost('listFolder', { path: folder })) {
			if (!name.endsWith('.json')) continue;
			const text = (await e2eHost('readFile', { path: `${folder}/${name}` }).catch(() => null))?.text;
			if (text) copies.push({ name, text, copy: JSON.parse(text) });
		}
		return copies;
	}

	Object.assign(window, {
		recoveryCopies,
		DASHES, buttonNamed, writeModFile, loadFromMenu, followLink, pointAt, windowId, appWindowId, tooltipText, tooltipShown, fakeOpener, packageField,
		settingsField,
		choosePackageOption, press, typeText, assertFocused, pressUntilFocused, newModFields, createModByKeys, modHeader, loadPackageLines, loadModByKeys, doubleClickHere, holdUnsavedDeletion,
		judgeSaveBeforeClose
	});
})();

// Holds the host's answers to the page's requests, as a slow host would deliver them: an answer
// that comes meanwhile waits in the page, and the screen that asked sees it only on `release()`.
// It catches the one-shot answer functions that the interface's client defines on the window.
window.holdHostAnswers = () => {
	const define = Object.defineProperty;
	const held = [];
	let released = false;
	Object.defineProperty = function (target, key, descriptor) {
		if (target === window && /^_\d+$/.test(String(key)) && typeof descriptor.value === 'function') {
			const answer = descriptor.value;
			// A request made while holding whose answer comes after the release goes through at once.
			const hold = (value) => (released ? answer(value) : held.push(() => answer(value)));
			descriptor = { ...descriptor, value: hold };
		}
		return define.call(this, target, key, descriptor);
	};
	return {
		waiting: () => held.length,
		release() {
			released = true;
			Object.defineProperty = define;
			for (const answer of held.splice(0)) answer();
		}
	};
};

// The window as the desktop sees it: drops from another window, and the page's calls that the
// host makes (window.fkPage).
(() => {
	const dragState = () => e2eHost('dragState');

	// Drags what a second window offers ({uris: [...]} or {text}) onto the application window at
	// `at` with the real pointer, through the desktop's drag and drop; resolves when it is over.
	async function dragOntoWindow(what, at = { x: 640, y: 360 }) {
		const { x, y, targetX, targetY } = await e2eHost('offerDrag', what);
		// Each step of the hand waits until the desktop has taken the one before: a press made while
		// an earlier drag still holds the pointer, or before the pointer is over the source, would
		// not reach the source.
		const reached = async (step, check) => {
			let state = null;
			await waitFor(async () => check((state = await dragState()))).catch(() => {
				throw new Error(`the drag never reached ${step}: ${JSON.stringify(state)}`);
			});
		};
		await reached('a free pointer over a shown source', (state) => state.shown && state.free);
		await e2eHost('xdotool', [['mousemove', String(x), String(y)]]);
		await reached('the source', (state) => state.pointerIn);
		await e2eHost('xdotool', [['mousedown', '1']]);
		await reached('the press', (state) => state.pressed);
		// Past the distance at which a press becomes a drag.
		await e2eHost('xdotool', [['mousemove', String(x - 20), String(y + 10)]]);
		await reached('its start', (state) => state.begun);
		// Not found by its title: a search over all windows fails when one closes meanwhile.
		await e2eHost('xdotool', [['mousemove', String(targetX + at.x), String(targetY + at.y)]]);
		// Released only once the window has answered the drag's position, as a hand would.
		await reached('the window', (state) => state.overTarget);
		await e2eHost('xdotool', [['mouseup', '1']]);
		await reached('its end', (state) => state.ended);
	}

	const fileUri = (path) => `file://${encodeURI(path)}`;

	// Replaces some of window.fkPage's calls, through its one way to add them, once the interface
	// has installed it and the menu is complete on screen (for the pictures of what follows).
	async function stubPageCalls(calls) {
		await waitFor(() => window.fkPage?.openFile && $('footer a')?.textContent.startsWith('v1'));
		await painted();
		window.fkPage.add(calls);
	}

	// Saves what the page shows now as <name>.png beside the scenario's own last picture.
	async function snapshot(name) {
		await painted();
		await e2eHost('snapshotPage', { name });
		await waitFor(() => e2eHost('snapshotSaved', { name }));
	}

	Object.assign(window, { dragOntoWindow, fileUri, stubPageCalls, snapshot });
})();

// The window at the sizes the program is checked at, from its smallest up: its content area, the
// geometry of what a screen shows in it, and the tooltips that open near its edges.
(() => {
	const WINDOW_SIZES = [[600, 400], [800, 600], [1280, 720], [1920, 1080]];

	// Resizes the window's content area as the desktop would, and waits until the page has been laid
	// out and painted at that size. A size below the window's minimum waits for `expected` instead.
	async function resizeWindow(width, height, expected = { width, height }) {
		await e2eHost('resizeWindow', { width, height });
		await waitFor(() => innerWidth === expected.width && innerHeight === expected.height);
		await painted();
	}

	// Runs `check(width, height)` at every size, each followed by a picture <name>_<width>x<height>.png.
	async function atEveryWindowSize(name, check) {
		for (const [width, height] of WINDOW_SIZES) {
			await resizeWindow(width, height);
			await check(width, height);
			await snapshot(`${name}_${width}x${height}`);
		}
	}

	// The part of the window the page shows, without its scroll bars.
	const viewport = () => new DOMRect(0, 0, document.documentElement.clientWidth, document.documentElement.clientHeight);

	// Asserts that a box (an element's, or a DOMRect) lies inside the window's shown part.
	function assertInView(box, what) {
		const rect = box instanceof Element ? box.getBoundingClientRect() : box;
		const { width, height } = viewport();
		const inside = rect.left >= -0.5 && rect.top >= -0.5 && rect.right <= width + 0.5 && rect.bottom <= height + 0.5;
		assert(inside, `${what} in the ${width}x${height} window, at ${[rect.left, rect.top, rect.right, rect.bottom].map(Math.round)}`);
	}

	// How far the page scrolls down and sideways.
	const pageOverflow = () => {
		const page = document.scrollingElement;
		return { down: page.scrollHeight - page.clientHeight, sideways: page.scrollWidth - page.clientWidth };
	};

	// The box a shown tooltip's bubble takes in the window, worked out from its drawn style: where it
	// is placed against its element, moved by its transform, with its padding.
	function tooltipBox(element) {
		const bubble = getComputedStyle(element, '::before');
		const place = element.getBoundingClientRect();
		const shift = new DOMMatrixReadOnly(bubble.transform === 'none' ? undefined : bubble.transform);
		const px = (value) => parseFloat(value);
		return new DOMRect(
			place.left + element.clientLeft + px(bubble.left) + shift.e,
			place.top + element.clientTop + px(bubble.top) + shift.f,
			px(bubble.width) + px(bubble.paddingLeft) + px(bubble.paddingRight),
			px(bubble.height) + px(bubble.paddingTop) + px(bubble.paddingBottom)
		);
	}

	Object.assign(window, { WINDOW_SIZES, resizeWindow, atEveryWindowSize, viewport, assertInView, pageOverflow, tooltipBox });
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
