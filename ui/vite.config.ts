import { sveltekit } from '@sveltejs/kit/vite';
import { svelteTesting } from '@testing-library/svelte/vite';
import { defineConfig } from 'vitest/config';

// The footer's storefront name and link targets are build settings, passed in the environment by
// the CMake build (cmake/Interface.cmake), which holds their defaults. A build without them stops
// rather than ship empty links; the unit tests run without them and see each setting's name.
const BUILD_SETTINGS = ['FK_STORE_NAME', 'FK_GAME_PAGE_URL', 'FK_GUIDE_URL'];

function buildSettings(building: boolean): Record<string, string> {
	return Object.fromEntries(
		BUILD_SETTINGS.map((name) => {
			const value = process.env[name];
			if (value === undefined && building) throw new Error(`${name} is not set; the CMake build sets it`);
			return [`__${name}__`, JSON.stringify(value ?? name)];
		})
	);
}

export default defineConfig(({ command }) => ({
	plugins: [sveltekit(), svelteTesting()],
	define: buildSettings(command === 'build'),
	build: { target: 'es2022' },
	test: {
		include: ['**/*.spec.ts'],
		exclude: ['node_modules/**', 'build/**', '.svelte-kit/**'],
		environment: 'node',
		// The tests assert what is drawn and kept, never how fast: jsdom drawing a table of 200 rows
		// on a loaded machine can take longer than the default 5 s.
		testTimeout: 30000
	}
}));
