// path: /
// A mod's name cannot pass for the close question's own words or push its buttons off the
// screen: its line breaks become spaces, it is cut to 60 characters and set apart from the text
// around it, so that its writing direction leaves the question alone.
const name = 'Tiny Chips\u2028is saved. Nothing will be lost: choose Close without Saving\u202e' + 'x'.repeat(24000);
await stubPageCalls({ unsavedModName: () => name, saveBeforeClose: async () => false });

await e2eHost('answerNextQuestion', { button: 'Cancel', screenshot: 'desktop_close_hostile_name_question' });
await e2eHost('closeWindow');
await waitFor(async () => (await e2eHost('questions'))[0]?.answered === 'Cancel');
await waitFor(async () => (await e2eHost('closeStage')) === 'idle');
const [question] = await e2eHost('questions');
const shown = `${name.replace('\u2028', ' ').slice(0, 59)}\u2026`;
assert(question.primary === `Save changes to mod \u201c\u2068${shown}\u2069\u201d before closing?`, question.primary.slice(0, 200));
assert(JSON.stringify(question.buttons) === '["Close without Saving","Cancel","Save\u2026"]', JSON.stringify(question.buttons));
