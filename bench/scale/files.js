// Saves the loaded mod to a new file, then opens the research preview with its 1,000 mod boxes.
const load_10k_ms = await loadLargeMod();
const saved = `${dir}/saved copy.fkmod`;
await e2eHost('queueSave', saved);
const answers = watchHostAnswers();
const saveStart = performance.now();
button('aside', 'Save mod file').click();
// The dialog's answer comes first, then the write's.
await waitFor(() => answers.answeredAt.length === 2, 60000);
const save_10k_ms = answers.answeredAt[1] - saveStart;
answers.stop();
assert(!$('p.error-p'), `the save failed: ${$('p.error-p')?.textContent}`);
const written = await e2eHost('readFile', { path: saved });
assert(written.text?.split('\n').length === 2 * PACKAGES + 4, 'the saved file holds the whole mod');

const preview_1k_ms = await untilPainted(
	() => button('aside', 'Preview R&D').click(),
	() => $$('.box.mod-research').length === PACKAGES / UNRESEARCHED_EVERY
);
return { load_10k_ms, save_10k_ms, preview_1k_ms, file_bytes: written.text.length };
