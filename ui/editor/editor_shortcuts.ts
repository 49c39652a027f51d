// The editor's keys, named once for the handler and for the controls that show them.

/** Saves the mod file while the sidebar is shown. */
export const SAVE_KEYS = 'Control+S';
/** Restores the package just deleted while the undo bar is shown. */
export const UNDO_KEYS = 'Control+Z';
