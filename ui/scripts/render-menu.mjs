// The main menu's markup as a first start shows it (no mod held, no version answered yet, no
// recovered changes offered), rendered at build time from the interface's own components, with
// the project's own compiler settings so that their style classes are the script's.
import { createServer } from 'vite';

export async function renderMainMenu() {
	const server = await createServer({
		configFile: 'vite.config.ts',
		server: { middlewareMode: true, hmr: false, ws: false },
		appType: 'custom',
		logLevel: 'error'
	});
	try {
		const { render } = await server.ssrLoadModule('svelte/server');
		const { default: MainMenu } = await server.ssrLoadModule('/menu/MainMenu.svelte');
		const { ModSession } = await server.ssrLoadModule('/frame/mod_session.ts');
		const { MOD_KEY } = await server.ssrLoadModule('/frame/store.ts');
		const { body } = render(MainMenu, { context: new Map([[MOD_KEY, new ModSession()]]) });
		// The comments mark blocks for hydration, which this markup never takes part in.
		return body.replace(/<!--[\s\S]*?-->/g, '');
	} finally {
		await server.close();
	}
}
