// @vitest-environment jsdom
import { render } from '@testing-library/svelte';
import { expect, it } from 'vitest';
import Icon from './Icon.svelte';

it('draws the named icon as a decorative icon element, passing other attributes through', () => {
	const { container } = render(Icon, { name: 'arrow-drop-up', class: 'sort-mark', style: 'transform: rotate(180deg)' });
	const icon = container.querySelector('icon') as HTMLElement;
	expect(icon.style.backgroundImage).toBe('url("/icons/arrow-drop-up.svg")');
	expect(icon.style.transform).toBe('rotate(180deg)');
	expect(icon.getAttribute('aria-hidden')).toBe('true');
	expect(icon.className).toBe('sort-mark');
});

it('draws a tinted icon as its picture cut out of the colour', () => {
	const { container } = render(Icon, { name: 'warning', tint: 'rgb(239, 108, 0)' });
	const icon = container.querySelector('icon') as HTMLElement;
	expect(icon.getAttribute('style')).toContain('-webkit-mask: url(/icons/warning.svg) center / cover no-repeat');
	expect(icon.style.backgroundColor).toBe('rgb(239, 108, 0)');
	expect(icon.style.backgroundImage).toBe('');
});
