// path: /
// Builds a sampler of the global theme over the start screen: every button class at rest and
// disabled, a form panel with a focused field, an error paragraph, each tooltip variant made
// visible, icons in text and in round buttons, and the five font faces, with letters beyond
// Latin-1 in each. The screenshot is the reference look for the screens.
await waitFor('h1');

function el(tag, attrs = {}, ...children) {
	const node = document.createElement(tag);
	for (const [name, value] of Object.entries(attrs)) node.setAttribute(name, value);
	node.append(...children);
	return node;
}
const icon = (name) => el('icon', { style: `background-image: url(/icons/${name}.svg)` });
const ICONS = ['check', 'clear', 'save', 'arrow-back', 'preview', 'toc', 'add-circle-outline',
	'delete', 'science', 'arrow-circle-up', 'arrow-drop-up'];

// Tooltips open on hover only; the sampler has no pointer, so it shows them outright.
await addStyle(`
	.sampler { position: fixed; inset: 0; z-index: 10; overflow: auto; padding: 8px 24px;
		background: var(--color-fk-secondary); display: grid; grid-template-columns: 1fr 1fr; gap: 4px 32px; }
	.sampler section { display: flex; flex-direction: column; gap: 8px; }
	.sampler .row { gap: 8px; align-items: center; flex-wrap: wrap; }
	.sampler .show::before { content: attr(data-tooltip); }
	.sampler .show::after { content: ''; }
	.sampler .show::before, .sampler .show::after { opacity: 1; }
	.sampler .scroll { height: 60px; width: 220px; overflow: scroll; background: #fff8; }
`);

const buttons = (disabled) => {
	const make = (cls, ...content) => {
		const button = el('button', { type: 'button', class: cls }, ...content);
		button.disabled = disabled;
		return button;
	};
	return el('div', { class: 'row' },
		make('', 'button'), make('btn', 'btn'), make('btn-none', 'btn-none'),
		make('btn-hover-highlight', 'highlight'), make('btn-menu', icon('save')),
		make('btn-menu-rect', icon('toc'), '\u00a0rect'), make('btn-menu btn-menu-confirm', icon('check')),
		make('btn-menu btn-menu-cancel', icon('clear')));
};

const field = el('input', { type: 'text', value: 'Focused field', maxlength: '30' });
const form = el('form', { class: 'form', style: 'width: auto; margin: 0' },
	el('label', {}, el('span', { class: 'row' }, 'Name', el('span', { class: 'text-length' }, '13/30')), field),
	el('label', { class: 'row' }, el('input', { type: 'checkbox', checked: '' }), 'Needs research'),
	el('label', { class: 'row' }, el('span', { class: 'label-long' }, 'Image'),
		el('select', {}, el('option', {}, 'DIP14'), el('option', {}, 'PGA Gold'))),
	el('label', {}, 'Disabled', el('input', { type: 'text', value: 'cannot change', disabled: '' })),
	el('div', { class: 'row btn-row' },
		el('button', { type: 'button', class: 'btn-menu btn-menu-cancel' }, icon('clear')),
		el('button', { type: 'button', class: 'btn-menu btn-menu-confirm' }, icon('check'))));

const tip = (cls, text, label) => el('span', { class: `tooltip show ${cls}`, 'data-tooltip': text }, label);
const tooltips = el('div', { class: 'row', style: 'gap: 48px; padding: 48px 8px 40px' },
	tip('', 'Above the element', 'tooltip'),
	tip('tooltip-bottom', 'Below the element', 'tooltip-bottom'),
	tip('tooltip-left', 'Centred on the left edge', 'tooltip-left'),
	tip('', 'Two lines:\nsecond line', 'two lines'),
	el('span', { style: 'position: relative; width: 90px; height: 30px' },
		tip('tooltip-abs', 'Absolutely placed', 'tooltip-abs')));

// Names from Central Europe and Turkey, and a price: Latin Extended-A and the euro sign.
const BEYOND_LATIN_1 = 'Małgorzata, Žilina, Győr, Muğla: 12 €';
// Each shipped face as its font style and weight.
const FACES = [['normal', 100], ['normal', 300], ['normal', 400], ['normal', 500], ['italic', 400]];
const faces = el('div', { class: 'column' },
	...[100, 300, 400, 500, 600].map((weight) =>
		el('span', { style: `font-weight: ${weight}` }, `Lato ${weight}: 14 pin DIP, 2.5 µm, “quoted” – done…`)),
	el('span', { style: 'font-style: italic' }, 'Lato italic: The appearance of any CPU using this package'),
	...FACES.map(([style, weight]) =>
		el('span', { style: `font-style: ${style}; font-weight: ${weight}` }, `Lato ${style === 'italic' ? style : weight}: ${BEYOND_LATIN_1}`)));

const sampler = el('div', { class: 'sampler' },
	el('section', {},
		el('h2', {}, 'Theme sampler'),
		buttons(false), buttons(true),
		el('p', { class: 'error-p' }, 'All fields must be filled in!'),
		tooltips,
		el('p', {}, 'Icons at 1em: ', ...ICONS.flatMap((name) => [icon(name), ' '])),
		el('div', { class: 'row' }, ...ICONS.map((name) => el('button', { type: 'button', class: 'btn-menu' }, icon(name)))),
		el('div', { class: 'scroll' }, el('div', { style: 'width: 400px; height: 200px' }, 'Scroll bars'))),
	el('section', {}, form, faces,
		el('fieldset', {}, el('legend', {}, 'Fieldset'), el('div', { class: 'row-center' }, 'row-center'))));
document.body.append(sampler);
field.focus();

const declared = [...document.fonts];
assert(declared.length === 5, 'five font faces are declared');
await Promise.all(declared.map((face) => face.load())); // rejects when a face's file is missing
// Without Raleway on the machine, the page's font list resolves to the shipped Lato.
const measure = (font, text = 'Fabrikor 14 pin DIP µ') => {
	const context = document.createElement('canvas').getContext('2d');
	context.font = font;
	return context.measureText(text).width;
};
const pageFont = `16px ${getComputedStyle(document.body).fontFamily}`;
assert(measure(pageFont) === measure('16px Lato'), 'the page is set in Lato');
assert(measure('500 16px Lato') === measure('600 16px Lato'), 'weights 500 and 600 share the bold face');
// Text whose every glyph is Lato's measures the same whichever family follows Lato; a letter
// that Lato lacks would come from the next family, and serif and monospace letters differ.
assert(measure('16px Lato, serif', 'Ωж') !== measure('16px Lato, monospace', 'Ωж'), 'the two fallbacks tell apart');
for (const [style, weight] of FACES) {
	const [serif, mono] = ['serif', 'monospace'].map((fallback) =>
		measure(`${style} ${weight} 16px Lato, ${fallback}`, BEYOND_LATIN_1));
	assert(serif === mono, `Lato ${style} ${weight} draws "${BEYOND_LATIN_1}" itself (${serif} and ${mono} px)`);
}
const disabled = $('.sampler .form input:disabled');
assert(getComputedStyle(disabled).backgroundColor === 'rgb(193, 193, 193)', 'a disabled field in a form panel is grey');
for (const name of ICONS) {
	const image = new Image();
	image.src = `/icons/${name}.svg`;
	await image.decode();
	assert(image.naturalWidth > 0, `icon ${name} loads`);
}
const size = (node) => node.getBoundingClientRect().width;
assert(size($('.sampler p icon')) === 16, 'an icon in text is 1em square');
assert(size($('.sampler .btn-menu icon')) === 24, 'an icon in a round button is 1.5rem square');
assert(getComputedStyle($('.sampler button:disabled')).opacity === '0.55', 'a disabled button is faded');
await settled(field); // the ring fades in
assert(getComputedStyle(field).boxShadow.includes('rgba(0, 100, 255, 0.25)'), 'the focused field has the blue ring');
await painted();
