// Types one character into the loaded table's search field, as the field's input event hands it
// over: from all 10,000 rows to those whose name holds a "7".
const load_10k_ms = await loadLargeMod();
const field = $('input[type="search"]');
const matching = [...Array(PACKAGES).keys()].map(packageName).filter((name) => name.includes('7'));
const filter_10k_ms = await untilPainted(
	() => {
		field.value = '7';
		field.dispatchEvent(new Event('input', { bubbles: true }));
	},
	() => firstNames(3) === matching.slice(0, 3).join() && tableHolds(matching.length)
);
return { load_10k_ms, filter_10k_ms };
