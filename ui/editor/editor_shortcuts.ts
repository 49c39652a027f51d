// The editor's keys, named once for the handler and for the controls that show them.

/** Saves the mod file while the sidebar is shown. */
export const SAVE_KEYS = 'Control+S';
/** Saves the mod file where the user chooses, while the sidebar is shown. */
export const SAVE_AS_KEYS = 'Control+Shift+S';
/** Takes the last change back in the table; elsewhere beside the sidebar, restores the package
 *  just deleted while the undo bar is shown. */
export const UNDO_KEYS = 'Control+Z';
/** Puts the change last taken back into the mod again, in the table: either of two keys. */
export const REDO_KEYS = 'Control+Shift+Z Control+Y';
/** Focuses the table's search field, in the table. */
export const FIND_KEYS = 'Control+F';
