// The interface runs only in the host's web view: no server rendering, no prerendering.
export const ssr = false;
export const prerender = false;
