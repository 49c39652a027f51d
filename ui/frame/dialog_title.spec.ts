import { expect, it } from 'vitest';
import { dialogTitle } from './dialog_title';

const sixty = 'n'.repeat(60);

it.each([
	['a plain title', 'Save Tiny Chips 1.2', 'Save Tiny Chips 1.2'],
	['line and paragraph breaks, tabs, escapes and C1 controls', 'a\nb\r\nc\u2028d\u2029e\tf\u001b[2Jg\u0085h\u007fi', 'a b  c d e f [2Jg h i'],
	['bidirectional isolates, not embeddings or overrides', 'x\u2069\u202e is saved \u2066y\u2067z\u2068', 'x \u202e is saved  y z '],
	['60 characters, whole', sixty, sixty],
	['61 characters, cut', `${sixty}n`, `${'n'.repeat(59)}…`],
	['24,000 characters, cut', 'w'.repeat(24000), `${'w'.repeat(59)}…`],
	['characters outside the basic plane, counted whole', '😀'.repeat(70), `${'😀'.repeat(59)}…`]
])('%s', (_case, text, shown) => {
	expect(dialogTitle(text)).toBe(shown);
});
