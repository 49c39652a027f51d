// The host serves the same single-page shell for "/", "/new" and "/edit".
import { copyFileSync } from 'node:fs';

for (const page of ['new.html', 'edit.html']) copyFileSync('build/index.html', `build/${page}`);
