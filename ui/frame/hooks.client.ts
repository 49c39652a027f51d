// The router's error hook: every unexpected error (an unknown path, a screen whose code cannot
// be loaded) goes to the console, and the error page shows the same plain message for all.
import type { HandleClientError } from '@sveltejs/kit';

export const handleError: HandleClientError = ({ error }) => {
	console.error(error);
	return { message: 'Internal Error' };
};
