// path: /
// Loads a mod with four packages still to be researched and one ready, opens "Preview R&D",
// scrolls through the tree and to its far end, then to the mod's boxes, and points at one, so
// that the screenshot shows the green mod
// borders, package and chip pictures, split clock labels, short labels under an empty first
// line and an open tooltip.
const file = await writeModFile('preview.fkmod', [
	modHeader({ author: 'Tester', name: 'Preview mod', version: '1.0' }),
	DASHES,
	'Packages{',
	'300 pin Nova|90000|40|25|10|10|10|0|90000|2|PGAGold;',
	'64 pin Stack|50000|30|20|5|5|5|0|40000|1|;',
	'20 pin Ready|1000|5|10|1|1|1|1|5000|0|DIP18;',
	'Cache|1000|5|10|1|1|1|0|5000|0|;',
	'Bus|1000|5|10|1|1|1|0|5000|0|;}',
	'Research{',
	'300 pin Nova|CPU|Custom|150000|480|900|1991|0|36.5|1|0;',
	'64 pin Stack|CPU|Custom|90000|300|700|1989|0|37.5|1|4;',
	'Cache|CPU|ABC|1000|10|0|1990|0|34.5|1|4;',
	'Bus|CPU|Q|1000|10|0|1990|0|35.5|1|4;}'
]);
await loadFromMenu(file);
click(await waitFor(() => location.pathname === '/edit' && buttonNamed('Preview R&D')));

const area = await waitFor('.bg');
await waitFor(() => $$('.box').length > 0);
assert($('.top-bg').textContent.includes('Research & Development'), 'the panel has its title');
assert($('.top-bg button[aria-label="Close"]'), 'the close button is named');

const nameOf = (box) => box.dataset.tooltip.split('\n')[0];
const boxOf = (name) => $$('.box').find((box) => nameOf(box) === name);
assert(boxOf('14 pin DIP').classList.contains('tooltip-bottom'), 'top-row tooltips open below');

// Only the boxes near the viewport are drawn: scrolling through the area meets every one, each
// at its place.
const seen = new Map();
await scrollThrough(area, () => {
	for (const box of $$('.box')) seen.set(nameOf(box), { own: box.classList.contains('mod-research'), left: box.style.left, top: box.style.top });
});
assert(seen.size === 90, `the tree has 90 boxes, got ${seen.size}`);
const ownSeen = [...seen].filter(([, box]) => box.own).map(([name]) => name);
assert(ownSeen.sort().join() === '300 pin Nova,64 pin Stack,Bus,Cache', `the unresearched packages are the mod boxes, got ${ownSeen}`);
assert(!seen.has('20 pin Ready'), 'a researched package is not drawn');

// At the far end the area still reaches the box furthest right, drawn at its place.
area.scrollTo({ left: area.scrollWidth, top: 0, behavior: 'instant' });
await painted();
const [farName, farPlace] = [...seen].reduce((far, next) => (parseFloat(next[1].left) > parseFloat(far[1].left) ? next : far));
const far = boxOf(farName);
assert(far?.style.left === farPlace.left && far.style.top === farPlace.top, `${farName} is drawn at ${farPlace.left} ${farPlace.top}`);
const areaBox = area.getBoundingClientRect();
const farBox = far.getBoundingClientRect();
assert(farBox.left >= areaBox.left && farBox.right <= areaBox.left + area.clientLeft + area.clientWidth, `${farName} is in view at the far end`);

// Bring the mod boxes into view, with a clock row and the PGA row above them.
area.style.scrollBehavior = 'auto';
area.scrollLeft = parseFloat(seen.get('300 pin Nova').left) - 420;
area.scrollTop = 0;
await painted();

const own = $$('.box.mod-research');
const ownNames = own.map(nameOf);
assert(ownNames.join() === '300 pin Nova,64 pin Stack,Cache,Bus', `the mod boxes are painted in package order, got ${ownNames}`);
for (const box of own) {
	assert(getComputedStyle(box).borderTopColor === 'rgb(10, 90, 45)', `mod box border: ${getComputedStyle(box).borderTopColor}`);
}
const nova = boxOf('300 pin Nova');
assert(nova.style.left === '3645px' && nova.style.top === '330px', `Nova placed at ${nova.style.left} ${nova.style.top}`);
assert(nova.querySelector('img').getAttribute('src') === '/package/PGAGold.png', 'Nova shows its own picture');
assert(boxOf('64 pin Stack').querySelector('img').getAttribute('src') === '/package/LGA.png', 'Stack gets a chosen picture');
await decoded(own.flatMap((box) => [...box.querySelectorAll('img')]), 'the mod pictures');
assert(boxOf('210MHz max clock speed').innerText.replace(/\s+/g, ' ').trim() === '210 MHz', 'a clock label in two lines');
// Labels of three characters and of one keep an empty first line above them.
for (const [name, tail] of [['Cache', 'ABC'], ['Bus', 'Q']]) {
	const [head, last] = [...boxOf(name).querySelectorAll('p')].map((line) => line.getBoundingClientRect());
	assert(boxOf(name).innerText.trim() === tail, `${name} shows ${tail}`);
	assert(head.height === 30 && last.top === head.bottom, `${name}: an empty 30px line, got ${head.height}px`);
}

// Point at the Nova box with the real pointer, so that its tooltip opens as for a user.
await pointAt(nova);
await tooltipShown(nova);
await painted();
