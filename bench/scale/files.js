// Saves the loaded mod to a new file ("Save as…"), then opens the research preview with its 1,000 mod boxes.
const load_10k_ms = await loadLargeMod();
const saved = `${dir}/saved copy.fkmod`;
await e2eHost('queueSave', saved);
const answers = watchHostAnswers();
const saveStart = performance.now();
button('aside', 'Save as…').click();
// The dialog's answer comes first, then the write's; the window's title follows the save.
await waitFor(() => answers.answeredAt.length >= 2, 60000);
const save_10k_ms = answers.answeredAt[1] - saveStart;
answers.stop();
assert(!$('p.error-p'), `the save failed: ${$('p.error-p')?.textContent}`);
const written = await e2eHost('readFile', { path: saved });
assert(written.text?.split('\n').length === 2 * PACKAGES + 4, 'the saved file holds the whole mod');

// The preview draws the boxes near its viewport, all at once: it is painted once they are there
// and the area scrolls as far as the tree is wide (its grid unit is 102 px).
const TREE_WIDTH = (TREE_COLUMNS - 1) * 102;
const preview_1k_ms = await untilPainted(
	() => button('aside', 'Preview R&D').click(),
	() => $('.bg')?.scrollWidth > TREE_WIDTH && $$('.box.mod-research').length > 0
);
// Scrolling through the tree meets every mod box.
const modBoxes = new Set();
await scrollThrough($('.bg'), () => $$('.box.mod-research').forEach((box) => modBoxes.add(box.dataset.tooltip)));
assert(modBoxes.size === PACKAGES / UNRESEARCHED_EVERY, `the preview holds ${modBoxes.size} mod boxes`);
return { load_10k_ms, save_10k_ms, preview_1k_ms, file_bytes: written.text.length };
