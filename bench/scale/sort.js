// Sorts the loaded table by cost.
const load_10k_ms = await loadLargeMod();
const byCost = [...Array(PACKAGES).keys()].sort((a, b) => packageCost(a) - packageCost(b)).map(packageName);
const sort_10k_ms = await untilPainted(
	() => $$('th.sortable').find((cell) => cell.textContent.trim() === 'Cost').click(),
	() => firstNames(3) === byCost.slice(0, 3).join()
);
return { load_10k_ms, sort_10k_ms };
