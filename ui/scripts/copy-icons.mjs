// Copies the interface's icons from the Material Design set into static/icons/ before the
// build, so that they are served at /icons/<name>.svg. Each keeps its 24 x 24 view box, is
// sized 1em and has its shapes filled with the current colour.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';

const SOURCE = 'node_modules/@material-design-icons/svg/filled';
const TARGET = 'static/icons';
const NAMES = [
	'add-circle-outline',
	'arrow-back',
	'arrow-circle-up',
	'arrow-drop-up',
	'check',
	'clear',
	'content-copy',
	'delete',
	'error',
	'fact-check',
	'preview',
	'redo',
	'save',
	'save-as',
	'science',
	'search',
	'toc',
	'undo',
	'warning'
];

function adapt(svg, name) {
	if (!svg.includes('viewBox="0 0 24 24"')) throw new Error(`icon ${name} has no 24 x 24 view box`);
	return svg
		.replace(/ width="24" height="24"/, ' width="1em" height="1em"')
		.replace(/<(path|circle|rect|ellipse|polygon)\b(?![^>]*\bfill=)/g, '<$1 fill="currentColor"');
}

mkdirSync(TARGET, { recursive: true });
for (const name of NAMES) {
	const svg = readFileSync(`${SOURCE}/${name.replaceAll('-', '_')}.svg`, 'utf8');
	writeFileSync(`${TARGET}/${name}.svg`, adapt(svg, name));
}
