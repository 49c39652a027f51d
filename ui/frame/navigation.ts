// Moving between the three screens inside the page: a new history entry, the old screen
// removed and the new one built afresh, the window scrolled to the top and the focus on the body.
import { goto } from '$app/navigation';

export type ScreenPath = '/' | '/new' | '/edit';

export function navigate(path: ScreenPath): void {
	void goto(path);
}
