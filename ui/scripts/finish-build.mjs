// The host serves the same single-page shell for "/", "/new" and "/edit".
import { copyFileSync } from 'node:fs';

const output = process.env.FK_UI_OUT ?? 'build';
for (const page of ['new.html', 'edit.html']) copyFileSync(`${output}/index.html`, `${output}/${page}`);
