// Builds the start page from SvelteKit's single-page shell: the main menu's markup drawn in, the
// style sheet and the start page's own script inlined, and the interface's script loaded only
// after the first frame. Plain text in, text out, so that the build can fail on a shell it does
// not recognise rather than ship a page that starts differently.
import { createHash } from 'node:crypto';

/** The element that holds the markup drawn at build time; the interface removes it. */
export const PRERENDERED_ID = 'fk-prerendered';

// The markup stands in the layout as the interface's own would; at the other screens' paths
// (the start page script marks them) it is not shown at all.
const PRERENDERED_RULES = `#${PRERENDERED_ID}{display:contents}.fk-other-screen #${PRERENDERED_ID}{display:none}`;

const hash = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;

/** Replaces the one match of `pattern` in `text`; throws when there is none or more than one. */
function replaceOnce(text, pattern, replace, what) {
	const matches = text.match(new RegExp(pattern.source, 'g')) ?? [];
	if (matches.length !== 1) throw new Error(`the start page has ${matches.length} ${what}, not one`);
	return text.replace(pattern, replace);
}

/** Adds sources to one directive of the page's content security policy. */
function allow(page, directive, sources) {
	return replaceOnce(page, new RegExp(`(${directive} [^;"]*)`), `$1 ${sources.join(' ')}`, `${directive} directives`);
}

/**
 * The start page made of `shell` (SvelteKit's page), `menu` (the main menu's markup), `css` (the
 * style sheet the shell links, at `styleSheetPath(shell)`) and `script` (the start page's own
 * script).
 */
export function buildStartPage({ shell, menu, css, script }) {
	let page = shell;
	// The sheet's addresses are relative to where it was; in the page they start at the root.
	const sheetUrl = new URL(styleSheetPath(shell), 'http://app/');
	const rebased = css.replace(/url\((['"]?)([^'")]+)\1\)/g, (_, quote, url) => `url(${quote}${new URL(url, sheetUrl).pathname}${quote})`);
	// The boot script starts the interface after the menu's first frame; its hash changes with it.
	const boot = /<script>([\s\S]*?)<\/script>/;
	const oldBoot = page.match(boot)?.[1] ?? '';
	const newBoot = replaceOnce(oldBoot, /import\(("[^"]+")\)/, 'window.fkStartPage.firstFrame.then(() => import($1))', 'imports in the boot script');
	page = replaceOnce(page, boot, () => `<div id="${PRERENDERED_ID}">${menu}</div><script>${newBoot}</script>`, 'boot scripts');
	page = page.replace(hash(oldBoot), hash(newBoot));
	// Nothing else is fetched before the first frame: no early copy of the script, no style sheet.
	page = replaceOnce(page, /\s*<link href="[^"]+" rel="modulepreload">/, '', 'script preloads');
	const style = `${rebased}${PRERENDERED_RULES}`;
	page = replaceOnce(page, /<link href="[^"]+" rel="stylesheet">/, () => `<style>${style}</style>`, 'style sheets');
	page = replaceOnce(page, /<\/head>/, () => `<script>${script}</script>\n\t</head>`, 'heads');
	page = allow(page, 'script-src', [hash(script)]);
	return allow(page, 'style-src', [hash(style)]);
}

/** The path of the style sheet the shell links, relative to the output folder. */
export function styleSheetPath(shell) {
	const link = shell.match(/<link href="\/([^"]+)" rel="stylesheet">/);
	if (!link) throw new Error('the start page links no style sheet');
	return link[1];
}
