// The whole game in Firefox (Debian's firefox-esr, driven over WebDriver
// BiDi by puppeteer-core): the walkthrough's messages by clicks, as in
// Chromium, and not one error or warning on the way.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { recordMessages, serve, told } from './harness.mjs';
import { playWalkthroughBy, startBy } from './transcript.mjs';

const require = createRequire(new URL('../../web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

let server;
let browser;
before(async () => {
  server = await serve();
  // A Serbian player's browser, as the harness's Chromium.
  browser = await puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
                                     extraPrefsFirefox: { 'intl.accept_languages': 'sr-Latn-RS' } });
});
after(async () => { server?.stop(); await browser?.close(); });

// The tests' driver over a page (transcript.mjs).
const by = (page) => ({
  click: (selector) => page.click(selector),
  enter: async (selector, text) => {
    await page.type(selector, text);
    await page.keyboard.press('Enter');
  },
  run: (fn, ...args) => page.evaluate(fn, ...args),
  waitFor: async (fn) => (await page.waitForFunction(fn, { timeout: 30000 })).jsonValue(),
});

test('walkthrough in Firefox: the transcript\'s messages, by clicks', async () => {
  const page = await browser.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warn') problems.push(`${m.type()}: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  await page.evaluateOnNewDocument(recordMessages, told);
  await page.goto(`${server.origin}/?seme=255&tezina=0&muzika=0`);
  await startBy(by(page));
  await playWalkthroughBy(by(page));
  assert.deepEqual(problems, []);
  await page.close();
});

test('in a small window the list box\'s and the bar\'s hairlines keep every edge', async () => {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 600 });
  await page.evaluateOnNewDocument(recordMessages, told);
  await page.goto(`${server.origin}/?seme=255&muzika=0`);
  await startBy(by(page));
  // Firefox rounds a border to whole pixels before the window's scale: one
  // pixel scaled below one is drawn on some edges and not on others.
  const onScreen = await page.evaluate(() => {
    const stage = document.getElementById('stage');
    const scale = stage.getBoundingClientRect().width / stage.offsetWidth;
    return [...document.querySelectorAll('#game .listbox, #game .bar')].map((e) => {
      const style = getComputedStyle(e);
      return [scale < 1, ...['Top', 'Right', 'Bottom', 'Left'].map((edge) => parseFloat(style[`border${edge}Width`]) * scale >= 1)];
    });
  });
  assert.deepEqual(onScreen, [[true, true, true, true, true], [true, true, true, true, true]]);
  await page.close();
});
