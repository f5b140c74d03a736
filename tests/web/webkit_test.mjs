// The whole game in WebKit, Safari's engine (Debian's WebKitGTK MiniBrowser
// under WebKitWebDriver on an Xvfb display, driven by selenium-webdriver): the walkthrough's
// messages by clicks, as in Chromium, and no error on the way; and at a
// phone's size, the layout for small screens, readable and thumb-sized.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, readdirSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { createServer } from 'node:net';
import { after, before, test } from 'node:test';
import { recordMessages, serve, told } from './harness.mjs';
import { faults } from './reading.mjs';
import { playCommandBy, playWalkthroughBy, startBy } from './transcript.mjs';

const require = createRequire(new URL('../../web/package.json', import.meta.url));
const { Builder, By, Key } = require('selenium-webdriver');
// Where webkit2gtk-driver's browser lives on this machine's architecture.
const miniBrowser = readdirSync('/usr/lib').map((dir) => `/usr/lib/${dir}/webkit2gtk-4.1/MiniBrowser`).find(existsSync);

const freePort = () => new Promise((resolve) => {
  const probe = createServer().listen(0, '127.0.0.1', () => { const { port } = probe.address(); probe.close(() => resolve(port)); });
});

// A display of its own: Xvfb picks a free one and tells its number on fd 3,
// so tests that start displays at the same time never race for one.
async function startDisplay() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  process.on('exit', () => xvfb.kill());
  const display = await new Promise((resolve, reject) => {
    let text = '';
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.endsWith('\n')) resolve(`:${text.trim()}`);
    });
    xvfb.on('exit', (code) => reject(new Error(`Xvfb ended: ${code}`)));
  });
  return { display, stop: () => xvfb.kill() };
}

let server;
let screen;
let webDriver;
let driver;
before(async () => {
  server = await serve();
  screen = await startDisplay();
  const port = await freePort();
  webDriver = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore', env: { ...process.env, DISPLAY: screen.display } });
  process.on('exit', () => webDriver.kill());
  // The driver takes a moment to listen; the first session waits for it.
  for (let tries = 0; !driver; ++tries) {
    try {
      driver = await new Builder().usingServer(`http://127.0.0.1:${port}`)
        .withCapabilities({ browserName: 'MiniBrowser', 'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] } })
        .build();
    } catch (error) {
      if (tries > 100) throw error;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
});
after(async () => { await driver?.quit(); webDriver?.kill(); screen?.stop(); server?.stop(); });

// The tests' driver (transcript.mjs).
const find = (selector) => driver.findElement(By.css(selector));
const by = {
  click: async (selector) => (await find(selector)).click(),
  enter: async (selector, text) => (await find(selector)).sendKeys(text, Key.ENTER),
  run: (fn, ...args) => driver.executeScript(`return (${fn}).apply(null, arguments)`, ...args),
  waitFor: (fn) => driver.wait(() => by.run(fn), 30000),
};
const run = by.run;

test('walkthrough in WebKit: the transcript\'s messages, by clicks', async () => {
  // The walkthrough is Serbian, whatever the browser's languages.
  await driver.get(`${server.origin}/?seme=255&tezina=0&muzika=0&jezik=sr`);
  await by.waitFor(() => (document.querySelector('#fullscreen:not([hidden])') ? true : null));
  // What went wrong from here on, as the page itself sees it.
  await run(() => {
    window.__problems = [];
    addEventListener('error', (e) => window.__problems.push(`error: ${e.message}`));
    addEventListener('unhandledrejection', (e) => window.__problems.push(`rejection: ${e.reason}`));
    for (const kind of ['error', 'warn']) {
      const original = console[kind];
      console[kind] = (...words) => { window.__problems.push(`${kind}: ${words.join(' ')}`); original.apply(console, words); };
    }
  });
  await run(recordMessages, told);
  await startBy(by);
  await playWalkthroughBy(by);
  assert.deepEqual(await run(() => window.__problems), []);
});

test('at a phone\'s size in WebKit: the layout for small screens, every word readable and every target thumb-sized, through the start and a few moves', async () => {
  // WebKitGTK has no touch to emulate: a window a phone's width takes the same layout.
  await driver.manage().window().setRect({ width: 390, height: 844 });
  await driver.get(`${server.origin}/?seme=255&tezina=0&muzika=0&jezik=sr`);
  await by.waitFor(() => (document.querySelector('#fullscreen:not([hidden])') ? true : null));
  await run(recordMessages, told);
  const width = await run(() => innerWidth);
  assert.ok(width <= 480, `the page is ${width} px wide`);
  assert.equal(await run(() => getComputedStyle(document.documentElement).getPropertyValue('--layout').trim()), 'small');
  // MRKODOL_SCREENSHOTS=DIR keeps what each looked like.
  const shots = process.env.MRKODOL_SCREENSHOTS;
  if (shots) mkdirSync(shots, { recursive: true });
  const readable = async (where) => {
    await run(() => document.fonts.ready.then(() => null));
    const found = await run(faults, { smallest: 14, description: 16, target: 44, edges: { top: 0, bottom: 0, left: 0, right: 0 } });
    assert.deepEqual(found, [], where);
    if (shots) writeFileSync(`${shots}/webkit-${where.replace(/\W+/g, '-')}.png`, await driver.takeScreenshot(), 'base64');
  };
  await readable('the title');
  await startBy(by);
  // The room's picture across the page.
  assert.equal(await run(() => Math.round(document.querySelector('#game img.Image1').getBoundingClientRect().width)), width);
  for (const [command, room] of [['sever', 'Ispred kuce'], ['sever', 'Dvoriste'], ['jug', 'Ispred kuce']]) {
    assert.equal(await playCommandBy(by, command), 'idle', command);
    assert.equal(await run(() => document.querySelector('#game .Label1').textContent), room, command);
    await readable(room);
  }
});
