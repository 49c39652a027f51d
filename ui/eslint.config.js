// The interface's lint: the recommended rules the code meets, and its layers. Lowest first, a
// layer imports only from itself and the layers below it: model < theme < frame < screens <
// routes. Inside the editor screen, the table, the forms and the preview are rooms that take
// what they show as props and report through callbacks: they import nothing from the screen
// above them or from each other, and never the store.
import js from '@eslint/js';
import { defineConfig } from 'eslint/config';
import svelte from 'eslint-plugin-svelte';
import ts from 'typescript-eslint';
import svelteConfig from './svelte.config.js';

const SCREENS = ['menu', 'new', 'editor'];
const PLAIN_TYPESCRIPT = { regex: '^(svelte|\\$app|@sveltejs)(/|$)', message: 'model/ is plain TypeScript, without Svelte.' };
const MODEL_ALONE = 'model/ imports no other interface folder.';
const EDITOR_ROOMS = '{table,package,settings,preview,check}';

/** An import of a top-level interface folder, from any depth. */
function folders(names, message) {
	return { regex: `^(\\.\\./)+(${names.join('|')})(/|$)`, message };
}

const ABOVE_THEME = folders(['frame', ...SCREENS, 'routes'], 'theme/ sits below the frame and the screens.');
const ABOVE_FRAME = folders([...SCREENS, 'routes'], 'frame/ sits below the screens.');
const ROUTES = folders(['routes'], 'The routes mount the screens; nothing imports them.');
const otherScreens = (screen) =>
	folders(
		SCREENS.filter((other) => other !== screen),
		'A screen imports no other screen; they meet in the store.'
	);
const STORE = {
	regex: '^(\\.\\./)+frame/(store|mod_session)$',
	message: 'The forms, the table and the preview take props and report through callbacks; the editor owns the mod.'
};
const SCREEN_ABOVE = (up) => ({
	regex: `^${'\\.\\./'.repeat(up)}[^.]`,
	message: "An editor room imports nothing from the editor screen above it or from a sibling room."
});

/** One `no-restricted-imports` per area: a later entry replaces an earlier one for the same file. */
function imports(files, patterns, ignores = []) {
	return { files, ignores, rules: { 'no-restricted-imports': ['error', { patterns }] } };
}

const editorScreen = [ROUTES, otherScreens('editor')];

export default defineConfig(
	{ ignores: ['node_modules/', 'build/', '.svelte-kit/', '.kit-*/', 'static/'] },
	js.configs.recommended,
	ts.configs.recommended,
	svelte.configs.recommended,
	{
		files: ['**/*.svelte', '**/*.svelte.ts'],
		languageOptions: { parserOptions: { parser: ts.parser, extraFileExtensions: ['.svelte'], svelteConfig } }
	},
	{
		rules: {
			// TypeScript checks every name, the browser's included.
			'no-undef': 'off'
		}
	},
	// The rules the code does not meet, where it has its reasons.
	{ files: ['frame/Notification.svelte'], rules: { 'svelte/no-at-html-tags': 'off' } }, // the tool's own messages, as markup
	{ files: ['frame/navigation.ts', 'menu/MenuFooter.svelte'], rules: { 'svelte/no-navigation-without-resolve': 'off' } }, // no base path; links leave the app
	{ files: ['editor/preview/ResearchPreview.svelte'], rules: { 'svelte/require-each-key': 'off' } }, // a still picture

	// Only frame/ speaks to the host.
	{
		ignores: ['frame/**'],
		rules: {
			'no-restricted-syntax': [
				'error',
				...['MemberExpression[property.name="webkit"]', 'Identifier[name="__HOST_IPC__"]', 'Literal[value="__HOST_IPC__"]'].map(
					(selector) => ({ selector, message: 'Only frame/ speaks to the host: use the operations of frame/host.ts.' })
				)
			]
		}
	},

	// The layers.
	imports(['model/**'], [PLAIN_TYPESCRIPT, { regex: '^\\.\\./', message: MODEL_ALONE }]),
	// The specs' shared records and examples, from the model they are records of.
	imports(['model/testing/**'], [PLAIN_TYPESCRIPT, { regex: '^\\.\\./\\.\\./', message: MODEL_ALONE }]),
	imports(['theme/**'], [ABOVE_THEME]),
	imports(['frame/**'], [ABOVE_FRAME]),
	// The root frame's tests mount the root layout, which installs the frame's rules.
	imports(['frame/**/*.spec.ts'], [folders(SCREENS, 'frame/ sits below the screens.')]),
	...['menu', 'new'].map((screen) => imports([`${screen}/**`], [ROUTES, otherScreens(screen)])),
	imports(['editor/**'], editorScreen),
	imports([`editor/${EDITOR_ROOMS}/*`], [...editorScreen, STORE, SCREEN_ABOVE(1)], ['**/*.spec.ts']),
	imports([`editor/${EDITOR_ROOMS}/*/**`], [...editorScreen, STORE, SCREEN_ABOVE(2)], ['**/*.spec.ts']),
	// A room's tests may open it from the screen, as the user does, with a session of their own.
	imports([`editor/${EDITOR_ROOMS}/**/*.spec.ts`], editorScreen)
);
