// path: /
// The window shows only the application's own pages, opens nothing, grants nothing, and the
// pages' security policy lets only the application's own files run, style or load.
await waitFor(() => document.querySelector('h1, main, button'));
const start = location.href;

const violations = [];
document.addEventListener('securitypolicyviolation', (event) => violations.push(event.violatedDirective));

// Inline script and foreign content are refused by the page's policy.
const script = document.createElement('script');
script.textContent = 'window.inlineRan = true;';
document.body.append(script);
const image = document.createElement('img');
image.src = 'https://example.com/x.png';
document.body.append(image);
const frame = document.createElement('iframe');
frame.src = '/index.html';
document.body.append(frame);
await waitFor(() => violations.length >= 3);
assert(window.inlineRan === undefined, 'an injected inline script does not run');
for (const directive of ['script-src', 'img-src', 'frame-src']) {
	assert(violations.some((v) => v.startsWith(directive)), `${directive} refused, got ${violations}`);
}
frame.remove();
image.remove();

// No new windows, no permissions, no clipboard from script.
assert(window.open('/index.html') === null, 'window.open opens nothing');
assert((await Notification.requestPermission()) !== 'granted', 'notifications are not granted');
const geolocation = await new Promise((resolve) =>
	navigator.geolocation.getCurrentPosition(() => resolve('granted'), (error) => resolve(error.code))
);
assert(geolocation !== 'granted', 'geolocation is not granted');
assert(document.execCommand('paste') === false, 'script cannot paste');

// Navigation away from the application is refused; the page stays.
location.href = 'https://example.com/';
await waitFor(async () => (await e2eHost('hostLog')).includes('navigation refused: https://example.com/'));
assert(location.href === start, `the page stays, got ${location.href}`);
