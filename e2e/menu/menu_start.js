// path: /
// The first screen: the menu's headings and two buttons, and the footer with the host's version
// at the bottom of the window, whose two links (build settings) reach the desktop's opener.
const [storefront, guide] = await waitFor(() => {
	const links = $$('footer a');
	return links[0]?.textContent.startsWith('v1') && links;
});
assert($('h1').textContent === 'Fabrikor Mod Tool', `title, got ${$('h1').textContent}`);
assert($('h2').textContent === 'for Fabrikor 0.2.12', `subtitle, got ${$('h2').textContent}`);
const buttons = $$('main button').map((button) => `${button.textContent.trim()}:${button.disabled}`);
assert(buttons.join() === 'New Modification:false,Load Modification:false', `buttons, got ${buttons}`);

// The storefront's name is a build setting ("Game Page" unless configured).
assert(/^v1\.0\.0 by Quillon on .+$/.test(storefront.textContent), `version link, got ${storefront.textContent}`);
assert(guide.textContent === 'Guide', 'guide link');
assert(storefront.target === '_blank' && guide.target === '_blank', 'both links open a new window');

const box = (selector) => $(selector).getBoundingClientRect();
assert(Math.round(box('footer').bottom) === innerHeight, 'the footer sits at the bottom of the window');
assert(Math.round(box('footer a:last-child').right) <= innerWidth - 12, 'the guide link at the right end');
const subtitle = document.createRange();
subtitle.selectNodeContents($('h2'));
assert(Math.round(subtitle.getBoundingClientRect().left) === innerWidth / 2, 'the subtitle starts at the middle');

// The host's link pattern lets the configured targets through to the opener.
const opened = await fakeOpener();
for (const link of [storefront, guide]) {
	link.click();
	const args = await opened();
	assert(args.length === 1 && args[0] === link.href, `${link.textContent} opens ${link.href}, got ${args}`);
}
await painted();
