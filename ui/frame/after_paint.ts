// Work that can wait until a change is on the screen.

/** A page that paints no frames (hidden, or no window at all) still gets its work done this late. */
const UNPAINTED_DELAY_MS = 1000;

/** Runs `work` once, as a task of its own after the next frame is painted: the frame that shows a
 *  change just made does not wait for it. */
export function afterNextPaint(work: () => void): void {
	let done = false;
	const once = () => {
		if (done) return;
		done = true;
		work();
	};
	if (typeof requestAnimationFrame === 'function') requestAnimationFrame(() => setTimeout(once, 0));
	setTimeout(once, UNPAINTED_DELAY_MS);
}
