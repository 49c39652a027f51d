import { readFileSync, statSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { PACKAGE_IMAGES, packageImagePath } from '../model';

const staticFile = (path: string) => new URL(`../static${path}`, import.meta.url);

const RGB = 2;
const RGBA = 6;

/** Width, height, bit depth and colour type from a PNG's header chunk. */
function pngHeader(path: string) {
	const bytes = readFileSync(staticFile(path));
	expect(bytes.subarray(1, 4).toString('latin1')).toBe('PNG');
	return { width: bytes.readUInt32BE(16), height: bytes.readUInt32BE(20), depth: bytes[24], colour: bytes[25] };
}

const PICTURES = [
	...PACKAGE_IMAGES.map(({ key }) => [packageImagePath(key), 123, RGBA] as const),
	...['cpu', 'cpu_dual', 'cpu_quad'].map((name) => [`/RD/${name}.png`, 85, RGBA] as const),
	['/favicon.png', 32, RGB] as const
];

describe('shipped pictures', () => {
	it.each(PICTURES)('%s is %i px square with the stated channels', (path, size, colour) => {
		expect(pngHeader(path)).toEqual({ width: size, height: size, depth: 8, colour });
	});
});

describe('font faces of the global style sheet', () => {
	const css = readFileSync(new URL('./global.css', import.meta.url), 'utf8');
	const fonts = [...css.matchAll(/url\('(\/font\/[^']+)'\)/g)].map((match) => match[1]);

	it('declares the five faces', () => {
		expect(fonts).toHaveLength(5);
	});

	it.each(fonts)('%s is a WOFF2 file of at most 100 kB', (path) => {
		const bytes = readFileSync(staticFile(path));
		expect(bytes.subarray(0, 4).toString('latin1')).toBe('wOF2');
		expect(statSync(staticFile(path)).size).toBeLessThanOrEqual(100_000);
	});
});
