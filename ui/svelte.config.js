import adapter from '@sveltejs/adapter-static';
import { vitePreprocess } from '@sveltejs/vite-plugin-svelte';

const OUTPUT = process.env.FK_UI_OUT ?? 'build';

/** @type {import('@sveltejs/kit').Config} */
export default {
	preprocess: vitePreprocess(),
	kit: {
		// The interface lives in folders named after its parts, not under src/.
		files: {
			routes: 'routes',
			appTemplate: 'app.html',
			assets: 'static',
			lib: 'frame',
			hooks: { client: 'frame/hooks.client', server: 'frame/hooks.server', universal: 'frame/hooks' },
			errorTemplate: 'error.html'
		},
		// One single-page shell; the build copies it to the other start pages. The host's build
		// puts the output (and the generated files) into its own build folder.
		adapter: adapter({ pages: OUTPUT, assets: OUTPUT, fallback: 'index.html', strict: true }),
		outDir: process.env.FK_UI_KIT_DIR ?? '.svelte-kit',
		// One script and one style sheet for the whole interface: measured at start-up, the two
		// requests beat a module per screen, whose modules come in more request waves.
		output: { bundleStrategy: 'single' },
		// Only the application's own files may run, style, draw or be fetched; no frames, no
		// plugins. The start page's boot script is allowed by its hash.
		csp: {
			mode: 'hash',
			directives: {
				'default-src': ['none'],
				'script-src': ['self'],
				'style-src': ['self'],
				'style-src-attr': ['unsafe-inline'],
				'img-src': ['self'],
				'font-src': ['self'],
				'connect-src': ['self'],
				'frame-src': ['none'],
				'object-src': ['none'],
				'base-uri': ['self'],
				'form-action': ['self']
			}
		},
		// Type-check every part of the interface, not only what the routes import.
		typescript: {
			config: (config) => {
				config.include.push('../model/**/*.ts', '../theme/**/*', '../menu/**/*', '../new/**/*', '../editor/**/*');
			}
		}
	}
};
