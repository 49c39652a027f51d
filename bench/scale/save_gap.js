// Saves a 10 MB file through the bridge, as the editor's save does, while a probe on the host's
// main loop notes the longest time between two frames.
const SAVE_BYTES = 10_000_000;
const target = `${dir}/ten megabytes.fkmod`;
await e2eHost('queueSave', target);
assert((await hostCall('pickSaveFile', { options: {} })) === target, 'the save dialog gives the path');

// Mod text, repeated up to the size, as the plain list of numbers the interface sends.
const text = new TextEncoder().encode(largeModText());
const contents = new Array(SAVE_BYTES);
for (let i = 0; i < SAVE_BYTES; i++) contents[i] = text[i % text.length];
await painted();

await e2eHost('watchFrames');
const start = performance.now();
await hostCall('writeFileBytes', { path: target, contents });
const save_10mb_ms = performance.now() - start;
const save_main_loop_gap_ms = await e2eHost('longestFrameGap');

const written = await e2eHost('readFile', { path: target });
assert(written.text?.length === SAVE_BYTES, 'the whole file was written');
return { save_10mb_ms, save_main_loop_gap_ms };
