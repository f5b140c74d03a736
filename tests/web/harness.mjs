// What the browser tests share: the site served as a player's host would
// serve it, Debian's Chromium driven by playwright-core, and a record of
// everything the page did wrong or fetched from elsewhere.
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';

const require = createRequire(new URL('../../web/package.json', import.meta.url));
const { chromium } = require('playwright-core');
export const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

export const sourceDir = fileURLToPath(new URL('../..', import.meta.url));
export const siteDir = process.env.MRKODOL_WEB_SITE ?? `${sourceDir}/build-web/site`;

// python3 -m http.server on a free port, as README tells a player to host it.
export async function serve(dir = siteDir) {
  const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', dir],
    { stdio: ['ignore', 'pipe', 'ignore'] });
  // Gone with this process however it ends, even cut off by a closed pipe.
  const stop = () => server.kill();
  process.on('exit', stop);
  // A loaded machine may take its time to start python.
  const port = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => { stop(); reject(new Error('the server did not start within 60 s')); }, 60000);
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const found = /port (\d+)/.exec(text);
      if (found) { clearTimeout(timer); resolve(Number(found[1])); }
    });
    server.on('exit', (code) => { clearTimeout(timer); reject(new Error(`the server ended: ${code}`)); });
  });
  return { origin: `http://127.0.0.1:${port}`, stop };
}

const chromiumOptions = { executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--autoplay-policy=user-gesture-required'] };

export function launch() {
  return chromium.launch(chromiumOptions);
}

// A browser with a profile of its own in `dir`, as a player's is: only
// there does Chromium offer to install a site.
export function launchWithProfile(dir) {
  return chromium.launchPersistentContext(dir, chromiumOptions);
}

// Records, in the page, what a player would read in order: each message
// box's text, and the portrait's scare and madman (which the terminal tells
// in words), as the transcript has them; and what the live region told.
export function recordMessages() {
  window.__messages = [];
  window.__announced = [];
  const told = { 'resursi/strah.gif': 'Neshto te je preplashilo do srzi!',
                 'resursi/ludak.gif': 'Iz portreta te gleda lice ludaka.' };
  new MutationObserver((records) => {
    records.forEach((r, i) => {
      if (r.type === 'childList' && r.target.id === 'box-text') {
        for (const node of r.addedNodes) window.__messages.push(node.textContent);
      } else if (r.type === 'childList' && r.target.id === 'announcer') {
        for (const node of r.addedNodes) if (node.textContent) window.__announced.push(node.textContent);
      } else if (r.type === 'attributes' && r.target.closest?.('.Image2')) {
        const later = records.slice(i + 1).find((n) => n.type === 'attributes' && n.target === r.target);
        const src = later ? later.oldValue : r.target.getAttribute('src');
        if (told[src]) window.__messages.push(told[src]);
      }
    });
  }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['src'], attributeOldValue: true });
}

// A page of the game, and what went wrong in it: console errors and
// warnings (a CSP violation is one), uncaught errors, failed requests and
// requests to any other origin.
// `before` runs in the page ahead of its own scripts.
export async function open(browser, origin, query = '', options = {}, before = null) {
  const context = await browser.newContext({ viewport: { width: 1000, height: 800 }, ...options });
  const page = await context.newPage();
  const problems = [];
  page.on('console', (m) => { if (m.type() === 'error' || m.type() === 'warning') problems.push(`console ${m.type()}: ${m.text()}`); });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  // A picture whose load a newer one cut short is aborted, and no fault; a
  // missing file is (the console reports it).
  context.on('requestfailed', (r) => {
    if (r.failure()?.errorText !== 'net::ERR_ABORTED') problems.push(`failed: ${r.url()} ${r.failure()?.errorText}`);
  });
  context.on('request', (r) => { if (!r.url().startsWith(`${origin}/`)) problems.push(`other origin: ${r.url()}`); });
  await page.addInitScript(recordMessages);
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

// START through its two boxes, to the first room.
export async function start(page) {
  await page.getByRole('button', { name: 'START' }).click();
  for (let i = 0; i < 2; ++i) await page.getByRole('alertdialog').getByRole('button', { name: 'OK' }).click();
  await page.locator('#game[aria-busy="false"]').waitFor();
  await page.evaluate(() => window.__messages.splice(0));
}

export const takeMessages = (page) => page.evaluate(() => window.__messages.splice(0));
