// What fills the editor's main area: the package table (with the sidebar), the package form on
// the package being edited (a copy starts at its pin count), the settings form on its working
// copy of the header, the preview (brought to one package's box), or the mod check's list of
// problems.
import type { ModMeta } from '../model';
import type { EditContext } from './package/edit_context';

export type EditorView =
	| { kind: 'table' }
	| { kind: 'package'; edit: EditContext; firstField?: 'pins' }
	| { kind: 'settings'; copy: ModMeta }
	| { kind: 'preview'; box?: number }
	| { kind: 'check' };

export type EditorViewKind = EditorView['kind'];

export const TABLE_VIEW: EditorView = Object.freeze({ kind: 'table' });
