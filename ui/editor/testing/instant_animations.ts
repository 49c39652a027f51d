// jsdom has no Web Animations; transitions then run as animations that end at once, so an
// element leaving with a transition is gone after the next microtask.
export function installInstantAnimations(): void {
	Element.prototype.animate = function (): Animation {
		const animation = { currentTime: 0, playState: 'finished', effect: null, onfinish: null, cancel() {} };
		queueMicrotask(() => (animation.onfinish as (() => void) | null)?.());
		return animation as unknown as Animation;
	};
}
