// Deletes a package of the loaded table, then times the recovery copy that the session writes
// once the mod has stayed unchanged: from the start of its writing in the page (the copy's text)
// to the host's answer, while a probe on the host's main loop notes the longest time between two
// frames.
const load_10k_ms = await loadLargeMod();
const marks = {};
const stringify = JSON.stringify;
JSON.stringify = function (value, ...rest) {
	if (value?.format === 'fk-mod-tool recovery copy') marks.start = performance.now();
	return stringify.call(this, value, ...rest);
};
// The request's one-shot answer functions are defined as it is posted.
const define = Object.defineProperty;
Object.defineProperty = (target, key, descriptor) => {
	if (target === window && marks.start && !marks.posted && /^_\d+$/.test(String(key))) {
		marks.posted = performance.now();
		const answer = descriptor.value;
		descriptor = { ...descriptor, value: (value) => ((marks.answered ??= performance.now()), answer(value)) };
	}
	return define(target, key, descriptor);
};

const victim = rowName(drawnRows()[0]);
drawnRows()[0].querySelector('button[aria-label="Delete package"]').click();
await waitFor(() => rowName(drawnRows()[0]) !== victim);
await untilIdle();
await e2eHost('watchFrames');
await waitFor(() => marks.answered, 60000);
const recovery_main_loop_gap_ms = await e2eHost('longestFrameGap');
JSON.stringify = stringify;
Object.defineProperty = define;

const copies = await recoveryCopies();
assert(copies.length === 1 && copies[0].copy.mod.packages.length === PACKAGES - 1, 'the copy holds the changed mod');
return {
	load_10k_ms,
	recovery_write_10k_ms: marks.answered - marks.start,
	recovery_page_10k_ms: marks.posted - marks.start,
	recovery_main_loop_gap_ms
};
