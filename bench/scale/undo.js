// Deletes the first package of the loaded table (one with research) and restores it: every row
// after it moves up one place and back.
const load_10k_ms = await loadLargeMod();
const victim = rowName(drawnRows()[0]);
const delete_10k_ms = await untilPainted(
	() => drawnRows()[0].querySelector('button[aria-label="Delete package"]').click(),
	() => rowName(drawnRows()[0]) === packageName(1) && $('footer.bottom-notif')?.textContent.includes(victim)
);
const undo_10k_ms = await untilPainted(
	() => button('footer', 'Undo').click(),
	() => rowName(drawnRows()[0]) === victim && tableHolds(PACKAGES)
);
return { load_10k_ms, delete_10k_ms, undo_10k_ms };
