// Work too long for one task, done in slices: a few milliseconds of a generator's steps at a time,
// each slice a task of its own, so that the page paints and answers input in between.

/** How long a slice runs before the page gets its turn: half a frame. */
const SLICE_MS = 8;

const nextTask = () => new Promise<void>((resolve) => setTimeout(resolve, 0));

/**
 * Runs `steps` to their end in slices and gives what they end with; or nothing, once `stale`
 * tells before a slice that the work is no longer wanted.
 */
export async function runInSlices<T>(steps: Generator<void, T, void>, stale: () => boolean): Promise<T | undefined> {
	for (;;) {
		if (stale()) return undefined;
		const sliceEnd = performance.now() + SLICE_MS;
		for (;;) {
			const step = steps.next();
			if (step.done) return step.value;
			if (performance.now() >= sliceEnd) break;
		}
		await nextTask();
	}
}
