// An open form's edits, as the form reports them to the screen that opened it: the held mod has
// them only once the form confirms them.

export interface FormDraft {
	/** The working copy differs from what the form was opened on. */
	changed(): boolean;
	/** Confirms as the form's confirm button does, through its own checks: false when one of them
	 *  refused (the form shows its message and stays open). */
	confirm(): boolean | Promise<boolean>;
}
