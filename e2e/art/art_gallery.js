// path: /
// Shows every shipped picture side by side: at full size on the page's blue, and at the sizes
// the editor's table and the research preview draw them, on white. Each must load at its size.
await waitFor('h1');

const PACKAGES = ['DIP14', 'DIP18', 'DIP24', 'DIP32', 'DIP40', 'DIP48', 'DIP56', 'PLCC24', 'PLCC32',
	'PLCC48', 'PLCC56', 'PLCC64', 'PGA', 'PGAGold', 'PGANew', 'PGAModern', 'LGA'];
const PICTURES = [
	...PACKAGES.map((key) => ({ src: `/package/${key}.png`, size: 123 })),
	...['cpu', 'cpu_dual', 'cpu_quad'].map((name) => ({ src: `/RD/${name}.png`, size: 85 })),
	{ src: '/favicon.png', size: 32 }
];

await addStyle(`
	.gallery { position: fixed; inset: 0; z-index: 10; padding: 8px; background: var(--color-fk-secondary);
		display: flex; flex-wrap: wrap; align-content: flex-start; gap: 4px; font-size: 11px; }
	.gallery figure { margin: 0; width: 136px; display: flex; flex-direction: column; align-items: center; }
	.gallery .small { width: 100%; display: flex; gap: 6px; padding: 6px; background: #fff; }
	.gallery .small img { width: 46px; height: 46px; }`);

const gallery = document.createElement('div');
gallery.className = 'gallery';
const small = document.createElement('div');
small.className = 'small';
for (const { src } of PICTURES) {
	const figure = document.createElement('figure');
	const image = Object.assign(document.createElement('img'), { src, alt: src });
	const caption = Object.assign(document.createElement('figcaption'), { textContent: src });
	figure.append(image, caption);
	gallery.append(figure);
	small.append(Object.assign(document.createElement('img'), { src, alt: src }));
}
gallery.append(small);
document.body.append(gallery);

const images = $$('.gallery img');
await Promise.all(images.map((image) => image.decode()));
for (const image of images) {
	const { size } = PICTURES.find(({ src }) => image.getAttribute('src') === src);
	assert(image.naturalWidth === size && image.naturalHeight === size, `${image.alt} is ${size} x ${size}`);
}
await painted();
