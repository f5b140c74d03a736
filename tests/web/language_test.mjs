// The page in the player's language: chosen by the browser's languages, by
// ?jezik= and by the title's switch (remembered over a reload); the English
// walkthrough's first commands by clicks; and every caption within its
// control in each language.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { languages, launch, open, serve, siteDir, siteName, sourceDir, start, takeMessages, tr } from './harness.mjs';
import { playCommand, readTranscript } from './transcript.mjs';

let server;
let browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { server?.stop(); await browser?.close(); });

const design = JSON.parse(readFileSync(`${siteDir}/${siteName('design.json')}`, 'utf8'));
const tags = { sr: 'sr-Latn', en: 'en' };
// Each language's title as the terminal shows it: the story, then the invitation.
const transcripts = { sr: 'walkthrough', en: 'walkthrough-en' };
const titleOf = (language) => {
  const [, story, invitation] = readFileSync(`${sourceDir}/tests/terminal/games/${transcripts[language]}.transcript`, 'utf8')
    .split(/\n\n/);
  return [story, invitation];
};
const words = (text) => text.replace(/\s+/g, ' ').trim();

// Fails unless the title and the page speak `language` throughout.
async function assertSpeaks(page, language, where) {
  const shown = await page.locator('#title .Label1, #title .Label2').allTextContents();
  assert.deepEqual(shown.map(words), titleOf(language).map(words), `${where}: the title's texts`);
  assert.equal(await page.locator('html').getAttribute('lang'), tags[language], where);
  assert.equal(await page.locator('html.translating').count(), 0, `${where}: the title is shown`);
  assert.equal(await page.locator('meta[name="description"]').getAttribute('content'), tr(language, 'Mrkodol, horor avantura'), where);
  for (const caption of ['IZLAZ', 'START'])
    assert.ok(await page.getByRole('button', { name: tr(language, caption), exact: true }).isVisible(), `${where}: ${caption}`);
  assert.equal(await page.getByRole('combobox', { name: tr(language, 'Jezik') }).inputValue(), language, where);
  assert.ok(await page.getByRole('button', { name: tr(language, 'Ceo ekran') }).isVisible(), where);
}

test('the title speaks the first of the browser\'s languages the game speaks, else Serbian; ?jezik= over them', async () => {
  assert.deepEqual(languages, ['sr', 'en'], 'a new language needs its rows here');
  const prefer = (list) => `Object.defineProperty(Navigator.prototype, 'languages', { get: () => ${JSON.stringify(list)} });`;
  // Whether the prerendered Serbian could be seen once the page was parsed, before the core spoke.
  const firstSeen = `document.addEventListener('DOMContentLoaded', () => {
    window.__firstSeen = getComputedStyle(document.querySelector('#title .Label2')).visibility; });`;
  // [the browser's locale, its languages in order where more than the locale, the query, the language shown]
  const cases = [
    ['en-US', null, '', 'en'],
    ['en-GB', null, '', 'en'],
    ['sr', null, '', 'sr'],
    ['sr-Latn-RS', null, '', 'sr'],
    ['de', null, '', 'sr'],
    ['de-AT', ['de-AT', 'fr', 'EN-gb', 'sr'], '', 'en'],
    ['de-AT', ['de-AT', 'sr-Cyrl', 'en'], '', 'sr'],
    ['en-US', null, '?jezik=sr', 'sr'],
    ['sr', null, '?jezik=en', 'en'],
    ['en-US', null, '?jezik=de', 'en'],
  ];
  for (const [locale, list, query, language] of cases) {
    const where = `${locale} ${list ?? ''} ${query}`;
    const { page, problems } = await open(browser, server.origin, query, { locale }, `${list ? prefer(list) : ''}${firstSeen}`);
    await assertSpeaks(page, language, where);
    assert.equal(await page.evaluate(() => window.__firstSeen), language === 'sr' ? 'visible' : 'hidden', `${where}: the first paint`);
    assert.deepEqual(problems, [], where);
    await page.context().close();
  }
});

test('the title\'s switch changes the language at once, by keyboard too, and is remembered over the browser\'s', async () => {
  const { context, page, problems } = await open(browser, server.origin, '?seme=255&muzika=0', { locale: 'en-US' });
  await assertSpeaks(page, 'en', 'an English browser');
  // Reached by Tab after the title's own controls, and set by the arrow keys.
  for (let i = 0; i < 8 && await page.evaluate(() => document.activeElement.id) !== 'language'; ++i) await page.keyboard.press('Tab');
  await page.keyboard.press('ArrowUp');
  await assertSpeaks(page, 'sr', 'switched to Serbian');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'language', 'the focus stays on the switch');
  await page.reload();
  await page.getByRole('button', { name: 'START' }).waitFor();
  await assertSpeaks(page, 'sr', 'Serbian, remembered');
  // The game is Serbian too, from its first box.
  await start(page);
  assert.equal(await page.locator('#game .Label1').textContent(), 'Pristaniste');
  await page.getByRole('button', { name: 'KRAJ' }).click();
  await page.locator('#title:not([hidden])').waitFor();

  // Back to English between games: the next game speaks it.
  await page.getByRole('combobox', { name: 'Jezik' }).selectOption('en');
  await assertSpeaks(page, 'en', 'switched back to English');
  await start(page);
  assert.equal(await page.locator('#game .Label1').textContent(), tr('en', 'Pristaniste'));
  assert.ok(await page.getByRole('button', { name: tr('en', 'Pogledaj okolo') }).isVisible());
  await page.reload();
  await page.getByRole('button', { name: 'START' }).waitFor();
  await assertSpeaks(page, 'en', 'English, remembered');
  // And so does the closing screen.
  await page.getByRole('button', { name: tr('en', 'IZLAZ') }).click();
  await page.getByRole('link', { name: tr('en', 'Nova igra') }).waitFor();
  assert.equal(await page.locator('#closed p').first().textContent(), tr('en', 'Igra je zavrshena.'));
  assert.deepEqual(problems, []);
  await context.close();
});

test('the English walkthrough\'s first commands by clicks, message for message', async () => {
  // Its .args file's options: --seme 255 --tezina 0 --bez-muzike --jezik en.
  const { page, problems } = await open(browser, server.origin, '?seme=255&tezina=0&muzika=0&jezik=en');
  await start(page);
  const bar = page.getByRole('progressbar', { name: tr('en', 'Prisebnost') });
  assert.equal(await bar.getAttribute('aria-valuemax'), '20');
  // Moves, taking, examining, using the backpack's lines, the stairs, and the first scare.
  const commands = readTranscript('walkthrough-en', 'en').slice(0, 24);
  for (const [n, { command, messages }] of commands.entries()) {
    assert.equal(await playCommand(page, command, 'en'), 'idle', command);
    assert.deepEqual(await takeMessages(page), messages, `command ${n + 1}: ${command}`);
  }
  // A box's cancel button, in English too: an empty word, which finds nothing.
  await page.getByRole('button', { name: tr('en', 'Ispitaj') }).click();
  await page.getByRole('dialog', { name: tr('en', 'Sta da ispitam?') }).getByRole('button', { name: tr('en', 'Odustani') }).click();
  await page.getByRole('alertdialog', { name: tr('en', 'Nishta nisam nashao') }).getByRole('button', { name: tr('en', 'OK') }).click();
  const composure = tr('en', 'Prisebnost %1 od %2').replace('%1', '19').replace('%2', '20');
  assert.deepEqual((await page.evaluate(() => window.__announced)).filter((t) => t.includes(composure)), [composure]);
  assert.deepEqual(problems, []);
  await page.context().close();
});

test('every caption fits its control at the design size in every language, and the switch hides none of the title', async () => {
  // The texts the page lays into the windows' controls, not the room's title and description.
  const overflowing = (page, selector) => page.locator(selector).evaluateAll((elements) => elements
    .filter((e) => e.scrollWidth > e.clientWidth || e.scrollHeight > e.clientHeight)
    .map((e) => `${e.dataset.control}: ${e.textContent.slice(0, 30)} ${e.scrollWidth}x${e.scrollHeight} in ${e.clientWidth}x${e.clientHeight}`));
  const size = (window) => ({ width: window.client.width / 15, height: window.client.height / 15 });
  for (const language of languages) {
    const { page, problems } = await open(browser, server.origin, `?seme=255&muzika=0&jezik=${language}`,
      { viewport: size(design.titleScreen) });
    await page.evaluate(() => document.fonts.ready);
    assert.deepEqual(await overflowing(page, '#title button, #title .label, #title label'), [], `${language}: the title`);
    const { shown, hidden } = await page.evaluate(() => {
      const corner = [...document.querySelectorAll('#corner > select:not([hidden]), #corner > button:not([hidden])')].map((e) => e.getBoundingClientRect());
      const meets = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
      return { shown: corner.length, hidden: [...document.querySelectorAll('#title [data-control]')]
        .filter((e) => corner.some((c) => meets(c, e.getBoundingClientRect()))).map((e) => e.dataset.control) };
    });
    assert.equal(shown, 2, `${language}: the switch and "Ceo ekran"`);
    assert.deepEqual(hidden, [], `${language}: the title's controls under the switch`);
    await page.setViewportSize(size(design.gameScreen));
    await start(page);
    await page.evaluate(() => document.fonts.ready);
    assert.deepEqual(await overflowing(page, '#game button, #game .Label4'), [], `${language}: the game screen`);
    assert.deepEqual(problems, []);
    await page.context().close();
  }
});
