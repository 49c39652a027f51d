// Edits the first package of the loaded table in the package form, then takes the edit back with
// Ctrl+Z and puts it back with Ctrl+Shift+Z, each timed from the key to the painted table. Then
// 200 more edits: the memory of the whole process tree after them against the memory after the
// load (a step keeps the records it changed, not the mod).
// Memory is read as the start-up figure is, 5 s after the work: the collector has run by then.
const MEMORY_DELAY_MS = 5000;
async function settledMemoryKb() {
	await new Promise((resolve) => setTimeout(resolve, MEMORY_DELAY_MS));
	return e2eHost('memoryKb');
}

const load_10k_ms = await loadLargeMod();
const memory_load_kb = await settledMemoryKb();
const firstCost = () => drawnRows()[0]?.cells[3].textContent;
const pressCtrl = (key, shiftKey = false) =>
	document.activeElement.dispatchEvent(
		new KeyboardEvent('keydown', { key, code: `Key${key.toUpperCase()}`, ctrlKey: true, shiftKey, bubbles: true, cancelable: true })
	);

// Opens the first row, gives it this cost and confirms; resolves once the table shows it.
async function editFirst(cost) {
	drawnRows()[0].click();
	const field = await waitFor(() =>
		$$('.package-form label').find((label) => label.textContent.trim().startsWith('Design cost'))?.querySelector('input')
	);
	field.value = String(cost);
	field.dispatchEvent(new Event('input', { bubbles: true }));
	$('.package-form button[aria-label="Confirm"]').click();
	await waitFor(() => firstCost() === `$${cost}`, 60000);
	await untilIdle();
}

const before = firstCost();
await editFirst(7);
const undo_edit_10k_ms = await untilPainted(() => pressCtrl('z'), () => firstCost() === before);
await untilIdle();
const redo_edit_10k_ms = await untilPainted(() => pressCtrl('Z', true), () => firstCost() === '$7');
await untilIdle();

const STEPS = 200;
for (let step = 1; step <= STEPS; step++) await editFirst(step % 2 === 0 ? 8 : 9);
const memory_200_steps_kb = await settledMemoryKb();
return {
	load_10k_ms,
	undo_edit_10k_ms,
	redo_edit_10k_ms,
	memory_load_mb: memory_load_kb / 1024,
	memory_200_steps_mb: memory_200_steps_kb / 1024
};
