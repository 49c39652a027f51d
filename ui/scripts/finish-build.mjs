// The host serves the same single-page shell for "/", "/new" and "/edit". Each start page also
// preloads its own screen's modules and style sheets: the shell names only the root frame's, and
// the screen's would otherwise be asked for only once those have run, a second request wave
// before the first frame.
import { readFileSync, writeFileSync } from 'node:fs';

const output = process.env.FK_UI_OUT ?? 'build';
const kitDir = process.env.FK_UI_KIT_DIR ?? '.svelte-kit';
const START_PAGES = { 'index.html': '/', 'new.html': '/new', 'edit.html': '/edit' };

const manifest = JSON.parse(readFileSync(`${kitDir}/output/client/.vite/manifest.json`, 'utf8'));
const clientApp = readFileSync(`${kitDir}/generated/client-optimized/app.js`, 'utf8');

/** The route's page node, from the router's dictionary ("/edit": [3]). */
function pageNode(path) {
	const found = clientApp.match(new RegExp(`"${path}": \\[(\\d+)\\]`));
	if (!found) throw new Error(`finish-build: no page node for ${path}`);
	return `${kitDir}/generated/client-optimized/nodes/${found[1]}.js`;
}

/** The files a manifest entry needs, its own first: modules and style sheets, each once. */
function neededFiles(key, files = { modules: new Set(), styles: new Set() }) {
	const entry = manifest[key];
	if (!entry || files.modules.has(entry.file)) return files;
	files.modules.add(entry.file);
	for (const sheet of entry.css ?? []) files.styles.add(sheet);
	for (const imported of entry.imports ?? []) neededFiles(imported, files);
	return files;
}

const shell = readFileSync(`${output}/index.html`, 'utf8');
for (const [page, path] of Object.entries(START_PAGES)) {
	const { modules, styles } = neededFiles(pageNode(path));
	const links = [
		...[...styles].filter((file) => !shell.includes(`/${file}"`)).map((file) => `<link href="/${file}" rel="stylesheet">`),
		...[...modules].filter((file) => !shell.includes(`/${file}"`)).map((file) => `<link href="/${file}" rel="modulepreload">`)
	];
	writeFileSync(`${output}/${page}`, shell.replace('</head>', `\t${links.join('\n\t\t')}\n\t</head>`));
}
