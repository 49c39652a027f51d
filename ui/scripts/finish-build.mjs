// The start pages: SvelteKit's single-page shell with the main menu drawn in (start-pages.mjs).
// The host serves the same page for "/", "/new" and "/edit"; the page's own script shows the
// menu only at "/".
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { renderMainMenu } from './render-menu.mjs';
import { buildStartPage, styleSheetPath } from './start-pages.mjs';

const output = process.env.FK_UI_OUT ?? 'build';
const shell = readFileSync(`${output}/index.html`, 'utf8');
const cssPath = `${output}/${styleSheetPath(shell)}`;
const page = buildStartPage({
	shell,
	menu: await renderMainMenu(),
	css: readFileSync(cssPath, 'utf8'),
	script: readFileSync(new URL('./start-page.js', import.meta.url), 'utf8')
});
// The style sheet lives in the page now; nothing else refers to it.
rmSync(cssPath);
for (const name of ['index.html', 'new.html', 'edit.html']) writeFileSync(`${output}/${name}`, page);
