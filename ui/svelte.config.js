import adapter from '@sveltejs/adapter-static';
import { vitePreprocess } from '@sveltejs/vite-plugin-svelte';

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
		// One single-page shell; the build copies it to the other start pages.
		adapter: adapter({ pages: 'build', assets: 'build', fallback: 'index.html', strict: true }),
		output: { bundleStrategy: 'split' },
		// Type-check every part of the interface, not only what the routes import.
		typescript: {
			config: (config) => {
				config.include.push('../model/**/*.ts', '../theme/**/*', '../menu/**/*', '../new/**/*', '../editor/**/*');
			}
		}
	}
};
