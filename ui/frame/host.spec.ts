// @vitest-environment jsdom
import { beforeEach, describe, expect, it } from 'vitest';
import { appVersion, pickSaveFile, readFileText, writeFileBytes } from './host';
import { FakeHost } from './testing/fake_host';

const oneShotNames = () => Object.getOwnPropertyNames(window).filter((name) => /^_\d+$/.test(name));

describe('host client', () => {
	let host: FakeHost;
	beforeEach(() => {
		host = new FakeHost().install();
	});

	it('sends each operation with its arguments and two distinct ids', async () => {
		expect(await appVersion()).toBe('1.0.0');
		await pickSaveFile('Save Mod 1.0', [{ name: 'Mod file', extensions: ['fkmod'] }]);
		await writeFileBytes('/m.fkmod', new TextEncoder().encode('µ'));
		const [version, save, write] = host.requests;
		expect(version.callback).not.toBe(version.error);
		expect(save).toMatchObject({
			cmd: 'pickSaveFile',
			options: { title: 'Save Mod 1.0', filters: [{ name: 'Mod file', extensions: ['fkmod'] }] }
		});
		expect(write).toMatchObject({ cmd: 'writeFileBytes', path: '/m.fkmod', contents: [0xc2, 0xb5] });
	});

	it('removes both one-shot functions after a success or a failure', async () => {
		host.failNext.set('readFileText', 'path: /x: No such file or directory (os error 2)');
		await expect(readFileText('/x')).rejects.toBe('path: /x: No such file or directory (os error 2)');
		await appVersion();
		expect(oneShotNames()).toEqual([]);
	});

	it('defines the one-shot functions read-only until they run', () => {
		const pending = appVersion();
		const names = oneShotNames();
		expect(names).toHaveLength(2);
		const descriptor = Object.getOwnPropertyDescriptor(window, names[0]);
		expect(descriptor).toMatchObject({ writable: false, configurable: true });
		return pending;
	});
});
