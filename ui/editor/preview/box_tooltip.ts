import { numberFieldToText as text } from '../../model';
import type { ResearchItem } from './research_item';

/** The five lines shown over a box; `y` as stored, not the row it was drawn in. */
export function boxTooltip(item: ResearchItem): string {
	return [
		item.name,
		`Cost: $${text(item.cost)}`,
		`Research needed: ${text(item.resPoints)}`,
		`X ${text(item.x)}, Y ${text(item.y)}`,
		`Min. ${text(item.xp)} xp, Y${text(item.year)}`
	].join('\n');
}
