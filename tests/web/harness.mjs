// What the browser tests share: the site served as a player's host would
// serve it (nginx.mjs), Debian's Chromium driven by playwright-core, and a record of
// everything the page did wrong or fetched from elsewhere.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { serveWithNginx } from './nginx.mjs';

const require = createRequire(new URL('../../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
export const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

export const sourceDir = fileURLToPath(new URL('../..', import.meta.url));
export const siteDir = process.env.MRKODOL_WEB_SITE ?? `${sourceDir}/build-web/site`;

// A text in a language as its catalogue (po/LL.po) has it; Serbian is the source.
const catalogues = new Map();
export function tr(language, msgid, context = null) {
  if (language === 'sr') return msgid;
  if (!catalogues.has(language)) {
    const entries = new Map();
    for (const block of readFileSync(`${sourceDir}/po/${language}.po`, 'utf8').split(/\n\n+/)) {
      const fields = {};
      let field = null;
      for (const line of block.split('\n')) {
        const start = /^(msgctxt|msgid|msgstr) (".*")$/.exec(line);
        if (start) fields[field = start[1]] = JSON.parse(start[2]);
        else if (field && line.startsWith('"')) fields[field] += JSON.parse(line);
      }
      if (fields.msgid) entries.set(`${fields.msgctxt ?? ''}\u0004${fields.msgid}`, fields.msgstr);
    }
    catalogues.set(language, entries);
  }
  const found = catalogues.get(language).get(`${context ?? ''}\u0004${msgid}`);
  assert.ok(found, `${language} has no ${msgid}`);
  return found;
}

export const languages = ['sr', ...readFileSync(`${sourceDir}/po/LINGUAS`, 'utf8').split('\n')
  .filter((line) => !line.startsWith('#')).flatMap((line) => line.split(/\s+/)).filter(Boolean)];

// The site as a host serves it: Debian's nginx with web/nginx.conf.
export const serve = (dir = siteDir) => serveWithNginx(dir);

// A file of the site by the name the sources give it ("design.json"), as
// the build named it, by its content's hash ("design.1f2e3d4c5b6a.json").
export function siteName(file, dir = siteDir) {
  const [, folder = '', base, ext] = /^(.*\/)?([^/]+?)(\.[^./]+)$/.exec(file);
  const found = readdirSync(`${dir}/${folder}`)
    .filter((name) => name === `${base}${ext}` || (name.startsWith(`${base}.`) && unhashed(name) === `${base}${ext}`));
  assert.equal(found.length, 1, `${dir} has ${found.length} files named ${file}`);
  return `${folder}${found[0]}`;
}

// A name as the sources give it: "resursi/most.1f2e3d4c5b6a.jpg" is "resursi/most.jpg".
export const unhashed = (name) => name.replace(/\.[0-9a-f]{12}(\.[0-9a-z]+)$/, '$1');

// Every file of a folder, by its path in it.
export const filesOf = (dir, under = '') => readdirSync(`${dir}/${under}`, { withFileTypes: true }).flatMap((e) =>
  (e.isDirectory() ? filesOf(dir, `${under}${e.name}/`) : [`${under}${e.name}`]));

// Another version of the site, as an update brings one: the build's plain
// folder copied into DIR with its core changed (by a custom section: a
// valid module still) and, with `pictures`, every room's picture (by a
// comment after the JPEG's start), published as the build publishes it
// into DIR/site, which it answers.
export function publishChanged(dir, { pictures = false } = {}) {
  const plain = `${dir}/plain`;
  cpSync(`${siteDir}/../plain`, plain, { recursive: true });
  const wasm = readFileSync(`${plain}/core.wasm`);
  writeFileSync(`${plain}/core.wasm`, Buffer.concat([wasm, Buffer.from([0, 8, 6]), Buffer.from('update2')]));
  for (const f of pictures ? filesOf(plain).filter((name) => /^resursi\/.*\.jpg$/.test(name)) : []) {
    const jpeg = readFileSync(`${plain}/${f}`);
    writeFileSync(`${plain}/${f}`, Buffer.concat([jpeg.subarray(0, 2), Buffer.from([0xff, 0xfe, 0, 4]), Buffer.from('B2'), jpeg.subarray(2)]));
  }
  const run = spawnSync('node', [`${sourceDir}/web/publish.mjs`, plain, `${dir}/site`], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  return `${dir}/site`;
}

// A Serbian player's browser, whatever the machine's locale, unless a
// context gives its own `locale`: the game's source language, which the
// tests and the bench play in.
const chromiumOptions = { executablePath: '/usr/bin/chromium',
  args: ['--no-sandbox', '--autoplay-policy=user-gesture-required', '--accept-lang=sr-Latn-RS'] };

export function launch() {
  return chromium.launch(chromiumOptions);
}

// A browser with a profile of its own in `dir`, as a player's is: only
// there does Chromium offer to install a site.
export function launchWithProfile(dir) {
  return chromium.launchPersistentContext(dir, chromiumOptions);
}

// The portrait's scare and madman as the terminal tells them in words, in
// every language: recordMessages' argument.
export const told = Object.fromEntries(languages.map((language) => [language, {
  [siteName('resursi/strah.gif')]: tr(language, 'Neshto te je preplashilo do srzi!'),
  [siteName('resursi/ludak.gif')]: tr(language, 'Iz portreta te gleda lice ludaka.'),
}]));

// Records, in the page, what a player would read in order: each message
// box's text, and the portrait's scare and madman in the page's language,
// as the transcript has them; and what the live region told.
export function recordMessages(toldIn) {
  window.__messages = [];
  window.__announced = [];
  new MutationObserver((records) => {
    records.forEach((r, i) => {
      if (r.type === 'childList' && r.target.id === 'box-text') {
        for (const node of r.addedNodes) window.__messages.push(node.textContent);
      } else if (r.type === 'childList' && r.target.id === 'announcer') {
        for (const node of r.addedNodes) if (node.textContent) window.__announced.push(node.textContent);
      } else if (r.type === 'attributes' && r.target.closest?.('.Image2')) {
        const later = records.slice(i + 1).find((n) => n.type === 'attributes' && n.target === r.target);
        const src = later ? later.oldValue : r.target.getAttribute('src');
        const told = toldIn[document.documentElement.lang.split('-')[0]];
        if (told[src]) window.__messages.push(told[src]);
      }
    });
  }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['src'], attributeOldValue: true });
}

// A page of the game, and what went wrong in it: console errors and
// warnings (a CSP violation is one), uncaught errors, failed requests,
// answers with an error's status and requests to any other origin.
// `before` runs in the page ahead of its own scripts.
// `options`: the context's, and `clock: true` for the page's timers on a
// clock of the test's (Playwright's page.clock), running until it pauses it.
export async function open(browser, origin, query = '', options = {}, before = null) {
  const { clock, ...contextOptions } = options;
  const context = await browser.newContext({ viewport: { width: 1000, height: 800 }, ...contextOptions });
  if (clock) await context.clock.install();
  const page = await context.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') problems.push(`console ${m.type()}: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  // A picture whose load a newer one cut short is aborted, and no fault; a
  // missing file is (the console reports it). The service worker's own try
  // of the network, offline, is answered from its cache: only if that fails
  // too does the page's request fail.
  context.on('requestfailed', (r) => {
    if (r.failure()?.errorText !== 'net::ERR_ABORTED' && !r.serviceWorker()) problems.push(`failed: ${r.url()} ${r.failure()?.errorText}`);
  });
  context.on('request', (r) => { if (!r.url().startsWith(`${origin}/`)) problems.push(`other origin: ${r.url()}`); });
  context.on('response', (r) => { if (r.status() >= 400) problems.push(`${r.status()}: ${r.url()}`); });
  await page.addInitScript(recordMessages, told);
  if (before) await page.addInitScript(before);
  await page.goto(`${origin}/${query}`);
  await page.getByRole('button', { name: 'START' }).waitFor();
  return { context, page, problems };
}

// Where the game stands: "closed", "box" (one is open), "idle", or null while it is busy.
export function gameState() {
  if (!document.getElementById('closed').hidden) return 'closed';
  if (document.getElementById('box').open) return 'box';
  const game = document.getElementById('game');
  return !game.hidden && game.getAttribute('aria-busy') === 'false' ? 'idle' : null;
}

// Waits until the game is idle or a box is open; answers "idle", "box" or "closed".
export async function settled(page) {
  const handle = await page.waitForFunction(gameState, null, { timeout: 30000 });
  return handle.jsonValue();
}

// START through its two boxes, to the first room, by clicks or by taps (`press`: 'tap').
export async function start(page, press = 'click') {
  await page.getByRole('button', { name: 'START' })[press]();
  for (let i = 0; i < 2; ++i) await page.getByRole('alertdialog').getByRole('button', { name: 'OK' })[press]();
  await page.locator('#game[aria-busy="false"]').waitFor();
  await page.evaluate(() => window.__messages.splice(0));
}

export const takeMessages = (page) => page.evaluate(() => window.__messages.splice(0));
