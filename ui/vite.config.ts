import { sveltekit } from '@sveltejs/kit/vite';
import { svelteTesting } from '@testing-library/svelte/vite';
import { defineConfig } from 'vitest/config';

export default defineConfig({
	plugins: [sveltekit(), svelteTesting()],
	build: { target: 'es2022' },
	test: {
		include: ['**/*.spec.ts'],
		exclude: ['node_modules/**', 'build/**', '.svelte-kit/**'],
		environment: 'node'
	}
});
