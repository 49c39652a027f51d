// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { readRecoveryCopy, type RecoveryCopy } from '../model';
import { modOf, packageOf } from '../model/testing/records';
import { RECOVERY_QUIET_MS, RecoveryWriter } from './recovery_writer';
import { FakeHost } from './testing/fake_host';

let host: FakeHost;
beforeEach(() => {
	vi.useFakeTimers();
	host = new FakeHost().install();
});
afterEach(() => vi.useRealTimers());

async function elapse(ms: number): Promise<void> {
	await vi.advanceTimersByTimeAsync(ms);
}

function writerOf(copy: () => RecoveryCopy | undefined) {
	const writer = new RecoveryWriter(copy);
	const requests = () => host.requests.map((request) => request.cmd);
	return { writer, requests };
}

describe('the recovery writer', () => {
	it('writes the mod as held once it has stayed unchanged for the quiet period, never sooner', async () => {
		const mod = modOf([packageOf('14 pin DIP')]);
		const { writer, requests } = writerOf(() => ({ mod, time: Date.now(), file: '/mods/tiny.fkmod' }));
		for (let change = 0; change < 5; change++) {
			writer.changed();
			await elapse(RECOVERY_QUIET_MS - 1);
		}
		expect(requests()).toEqual([]);
		mod.meta.name = 'Renamed';
		await elapse(1);
		expect(requests()).toEqual(['writeRecoveryCopy']);
		expect(readRecoveryCopy(host.recoveryCopy!)).toEqual({ mod, time: Date.now(), file: '/mods/tiny.fkmod' });
		writer.changed();
		await elapse(RECOVERY_QUIET_MS - 1);
		expect(requests()).toEqual(['writeRecoveryCopy']);
	});

	it('removes a copy it wrote, after a write still on its way, and sends nothing when it wrote none', async () => {
		const mod = modOf([]);
		const { writer, requests } = writerOf(() => ({ mod, time: 0, file: null }));
		await writer.clear();
		writer.changed();
		await writer.clear();
		expect(requests()).toEqual([]);

		host.held.add('writeRecoveryCopy');
		writer.changed();
		await elapse(RECOVERY_QUIET_MS);
		const cleared = writer.clear();
		await elapse(0);
		expect(requests()).toEqual(['writeRecoveryCopy']);
		host.release('writeRecoveryCopy');
		await cleared;
		expect(requests()).toEqual(['writeRecoveryCopy', 'removeRecoveryCopy']);
		expect(host.recoveryCopy).toBeUndefined();
	});

	it('writes nothing once nothing unsaved is held, and lets a refused copy go with a console line', async () => {
		const held: { copy?: RecoveryCopy } = {};
		const { writer, requests } = writerOf(() => held.copy);
		writer.changed();
		await elapse(RECOVERY_QUIET_MS);
		expect(requests()).toEqual([]);

		const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
		held.copy = { mod: modOf([]), time: 0, file: null };
		host.failNext.set('writeRecoveryCopy', 'path: /state: Permission denied (os error 13)');
		writer.changed();
		await elapse(RECOVERY_QUIET_MS);
		expect(warn).toHaveBeenCalledWith('the recovery copy: path: /state: Permission denied (os error 13)');
		warn.mockRestore();
	});
});
