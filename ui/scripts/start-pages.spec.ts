import { createHash } from 'node:crypto';
import { describe, expect, it } from 'vitest';
import { buildStartPage, PRERENDERED_ID } from './start-pages.mjs';

// SvelteKit's single-page shell as the build writes it, cut to what the start page is made of.
const BOOT = `
	{
		__sveltekit_x = { base: "" };
		const element = document.currentScript.parentElement;
		import("/_app/immutable/bundle.A.js").then((app) => { app.start(element) });
	}
`;
const sha = (text: string) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;
const SHELL = `<!doctype html>
<html lang="en">
	<head>
		<meta http-equiv="content-security-policy" content="default-src 'none'; script-src 'self' ${sha(BOOT)}; style-src 'self'; style-src-attr 'unsafe-inline'">
		<link href="/_app/immutable/bundle.A.js" rel="modulepreload">
		<link href="/_app/immutable/assets/bundle.B.css" rel="stylesheet">
	</head>
	<body>
		<div style="display: contents"><script>${BOOT}</script></div>
	</body>
</html>`;
const MENU = '<main class="column"><button class="main-menu-btn">New Modification</button></main>';
const CSS = "@font-face{src:url(../../../font/Lato-Regular.woff2)format(\"woff2\")}h1{color:red}";
const SCRIPT = 'window.fkStartPage = {};';

const page = buildStartPage({ shell: SHELL, menu: MENU, css: CSS, script: SCRIPT });
const inline = (tag: string) => [...page.matchAll(new RegExp(`<${tag}>([\\s\\S]*?)</${tag}>`, 'g'))].map((match) => match[1]);
const policy = (directive: string) => page.match(new RegExp(`${directive} ([^;"]*)`))![1].split(' ');

describe('the start page', () => {
	it('carries the menu in the container the interface starts in, before its boot script', () => {
		const container = page.match(/<div style="display: contents">([\s\S]*?)<\/div>\s*<\/body>/)![1];
		expect(container.startsWith(`<div id="${PRERENDERED_ID}">${MENU}</div><script>`)).toBe(true);
	});

	it('fetches nothing before the first frame: the style inlined, the script started after it', () => {
		expect(page).not.toMatch(/rel="(stylesheet|modulepreload)"/);
		const [style] = inline('style');
		expect(style).toContain('url(/font/Lato-Regular.woff2)');
		expect(style).toContain('h1{color:red}');
		const boot = inline('script').find((script) => script.includes('import('))!;
		expect(boot).toContain('window.fkStartPage.firstFrame.then(() => import("/_app/immutable/bundle.A.js"))');
	});

	it('lets every inline script and style it holds run under its content security policy, and no other', () => {
		expect(policy('script-src').sort()).toEqual(["'self'", ...inline('script').map(sha)].sort());
		expect(policy('style-src').sort()).toEqual(["'self'", ...inline('style').map(sha)].sort());
	});

	it.each([
		['no boot script', SHELL.replace(/<script>[\s\S]*<\/script>/, '')],
		['a boot script that imports nothing', SHELL.replace('import(', 'load(')],
		['no style sheet', SHELL.replace(/<link href="[^"]+" rel="stylesheet">/, '')]
	])('refuses a shell with %s rather than build a page that starts differently', (_, shell) => {
		expect(() => buildStartPage({ shell, menu: MENU, css: CSS, script: SCRIPT })).toThrow();
	});
});
