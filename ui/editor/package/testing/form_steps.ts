// The package form as the editor drives it, for the specs: opened on deep copies of a package of
// the mod, confirmed with the editor's checks of the name, and what it accepted stored.
import { replacePackage, researchToEdit, type Mod } from '../../../model';
import { PackageForm } from '../package_form.svelte';
import { packageNameRefusal } from '../package_name_checks';

/** The form on the package at `modIndex`, as a click on its row opens it. */
export function openForm(mod: Mod, modIndex: number): PackageForm {
	const stored = mod.packages[modIndex];
	const research = researchToEdit(mod, stored);
	return new PackageForm(structuredClone(stored), research && structuredClone(research));
}

/** Confirms the form and stores what it accepted into the mod; the refusal's message, if any. */
export function confirmForm(form: PackageForm, mod: Mod, modIndex: number): string | undefined {
	const refusal = form.confirm((name) => packageNameRefusal(mod, modIndex, name));
	if (refusal) return refusal;
	const { pckg, research } = form.copies();
	replacePackage(mod, modIndex, pckg, research, undefined);
	return undefined;
}
