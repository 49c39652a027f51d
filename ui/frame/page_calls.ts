// The calls the host makes into the page, on window.fkPage. They are declared here once; a new
// call is a member of FkPage, which the session answers (ModSession.pageCalls).

export interface FkPage {
	/** The held mod's name while anything of it is unsaved, an open form's edits included, else
	 *  null. Asked when the window is about to close. */
	unsavedModName(): string | null;
	/** Saves before the window closes: true only when nothing is unsaved after the save. */
	saveBeforeClose(): Promise<boolean>;
	/** A file the desktop hands over (the command line, a drop), and how many more were dropped
	 *  with it; settles when its load flow has ended. */
	openFile(path: string, othersDropped: number): Promise<void>;
}

/** Puts the calls on window.fkPage, beside any already there, and tells a host that waits for
 *  them. */
export function installPageCalls(calls: FkPage): void {
	const page = window as unknown as { fkPage?: object };
	page.fkPage = Object.assign(page.fkPage ?? {}, calls);
	window.dispatchEvent(new Event('fkpageready'));
}
