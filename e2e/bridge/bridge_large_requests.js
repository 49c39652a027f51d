// path: /
// Requests whose text is longer than one part reach the host whole: the bytes of a large file,
// and text with characters outside the BMP wherever a part boundary falls.
const dir = await e2eHost('tempDir');
const target = `${dir}/large.fkmod`;
await e2eHost('queueSave', target);
assert((await hostCall('pickSaveFile', { options: {} })) === target, 'chosen');

const size = 3_000_000; // about 11 MB of request text
const contents = Array.from({ length: size }, (_, i) => 97 + (i % 26));
assert((await hostCall('writeFileBytes', { path: target, contents })) === null, 'written');
const written = (await e2eHost('readFile', { path: target })).text;
assert(written.length === size, `the whole file was written, ${written.length} bytes`);
assert(
	[...written].every((letter, i) => letter.charCodeAt(0) === contents[i]),
	'every byte in its place'
);

// The refusal repeats the path as sent. One of the two puts a part boundary inside an emoji.
for (const start of ['/', '/x']) {
	const path = start + '\u{1F600}'.repeat(600_000);
	const text = await hostFailure('readFileText', { path, options: {} });
	assert(text === `path not allowed on the configured scope: ${path}`, 'the path arrived whole');
}
