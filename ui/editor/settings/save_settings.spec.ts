import { describe, expect, it } from 'vitest';
import type { Mod, ModMeta } from '../../model';
import { applySettings, cleanSettingsTexts } from './save_settings';

const STORED: ModMeta = { author: 'Ada', name: 'Old', version: '0.9', gameVersion: '0.2.11', toolVersion: '0.9.0' };

function saveWith(edits: Partial<ModMeta>, appVersion = '1.0.0') {
	const mod: Mod = { meta: { ...STORED }, packages: [] };
	const meta = { ...STORED, ...edits };
	cleanSettingsTexts(meta);
	const applied = applySettings(mod, meta, appVersion);
	return { applied, form: meta, mod: mod.meta };
}

const LONG_NAME = 'A mod whose name is 35 characters!!';

describe('saving the settings', () => {
	it.each([
		{
			case: 'brackets and outer spaces are removed',
			edits: { name: '  [My] Mod ', author: ' [Ada] ', version: '[1.0]' },
			stored: { name: 'My Mod', author: 'Ada', version: '1.0' }
		},
		{
			case: 'texts are cut to their limits after cleaning',
			edits: { name: ` [${LONG_NAME}] `, author: 'x'.repeat(30), version: '1.0.0-beta.12' },
			stored: { name: LONG_NAME.slice(0, 30), author: 'x'.repeat(24), version: '1.0.0-beta' }
		},
		{
			case: 'a cut keeps a character of two units whole',
			edits: { name: `${'n'.repeat(29)}\u{1F680}` },
			stored: { name: 'n'.repeat(29) }
		},
		{
			case: 'the game version set on the form is kept; the tool version is the host answer without brackets',
			edits: { gameVersion: '0.2.12' },
			appVersion: '[1.1.0] ',
			stored: { gameVersion: '0.2.12', toolVersion: '1.1.0 ' }
		},
		{
			case: 'an empty version answer keeps the tool version',
			edits: {},
			appVersion: '',
			stored: { toolVersion: '0.9.0' }
		}
	])('$case', ({ edits, appVersion, stored }) => {
		const { applied, mod } = saveWith(edits, appVersion);
		expect(applied).toBe(true);
		expect(mod).toEqual({ ...STORED, toolVersion: '1.0.0', ...stored });
	});

	it.each([
		{ case: 'a name of only brackets and spaces', edits: { name: ' [ ] [] ', gameVersion: '0.2.12' } },
		{ case: 'empty authors', edits: { author: '' } },
		{ case: 'a version of spaces', edits: { version: '   ' } }
	])('$case drops the whole change, tool and game version included', ({ edits }) => {
		const { applied, form, mod } = saveWith(edits);
		expect(applied).toBe(false);
		expect(mod).toEqual(STORED);
		expect(form.name).toBe((edits.name ?? STORED.name).replace(/[[\] ]/g, ''));
	});
});
