// The site as a host serves it with web/nginx.conf: every file readable by
// the server's unprivileged worker, kept for ever under its hashed name
// while the page, the service worker and the manifest are asked again,
// sent precompressed as the browser asks, with the safety headers, no
// error kept and no dotfile sent; and a new version deployed in the middle
// of a game, which plays on to its end, even after one that failed to
// install.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { chmodSync, cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { after, before, test } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { filesOf, launch, open, publishChanged, serve, siteDir, siteName, start, unhashed } from './harness.mjs';
import { playCommand, readTranscript } from './transcript.mjs';

let server;
let browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { server?.stop(); await browser?.close(); });

// One answer as it came over the wire, its body not decoded.
const fetchRaw = (origin, path, headers = {}, method = 'GET') => new Promise((resolve, reject) => {
  request(`${origin}/${path}`, { method, headers }, (response) => {
    const chunks = [];
    response.on('data', (chunk) => chunks.push(chunk));
    response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
  }).on('error', reject).end();
});

// A host of the test's own, serving its folder (a copy of the site unless
// `fill` lays it out) while `run(host, dir, root)` runs.
async function withHost(run, fill = (root) => cpSync(siteDir, root, { recursive: true })) {
  const dir = mkdtempSync(`${tmpdir()}/mrkodol-host-`);
  const root = `${dir}/root`;
  fill(root);
  chmodSync(dir, 0o755);
  const host = await serve(root);
  try {
    await run(host, dir, root);
  } finally {
    host.stop();
    rmSync(dir, { recursive: true, force: true });
  }
}

const fixedNames = ['index.html', 'sw.js', 'manifest.webmanifest'];
const compressible = /\.(html|css|js|json|wasm|svg|webmanifest|ttf|otf)$/;
const served = () => filesOf(siteDir).filter((f) => !/\.(br|gz)$/.test(f));

test('every file the build wrote is readable by all, and the server\'s worker serves each', async () => {
  const modes = [siteDir, ...filesOf(siteDir).map((f) => `${siteDir}/${f}`)].map((path) => {
    const { mode } = statSync(path);
    return [path, (mode & 0o777).toString(8)];
  });
  const folders = new Set([siteDir, ...filesOf(siteDir).map((f) => `${siteDir}/${f}`.replace(/\/[^/]+$/, ''))]);
  assert.deepEqual(modes.filter(([path, mode]) => mode !== (folders.has(path) ? '755' : '644')), []);
  const files = served();
  assert.ok(files.some((f) => f.endsWith('.gif')) && files.length > 100, files.join(' '));
  const statuses = await Promise.all(files.map(async (f) => [f, (await fetchRaw(server.origin, f)).status]));
  assert.deepEqual(statuses.filter(([, status]) => status !== 200), []);
});

test('hashed names are kept for a year; the page, the service worker and the manifest are asked again', async () => {
  const files = served();
  for (const name of fixedNames) assert.ok(files.includes(name), name);
  const hashed = files.filter((f) => !fixedNames.includes(f));
  // Every other name is its content's hash, but for scripts that import one
  // another in a cycle, which share the hash of them all.
  const bytes = (f) => readFileSync(`${siteDir}/${f}`);
  const imports = new Map(hashed.filter((f) => f.endsWith('.js'))
    .map((f) => [f, [...bytes(f).toString().matchAll(/['"]\.\/([^'"]+\.js)['"]/g)].map((m) => m[1])]));
  const reaches = (from, to, seen = new Set()) =>
    (imports.get(from) ?? []).some((next) => next === to || (!seen.has(next) && seen.add(next) && reaches(next, to, seen)));
  for (const f of hashed) {
    assert.notEqual(unhashed(f), f, f);
    if (reaches(f, f)) continue;
    const sum = createHash('sha256').update(bytes(f)).digest('hex').slice(0, 12);
    assert.equal(f, f.replace(/\.[0-9a-f]{12}\./, `.${sum}.`));
  }
  for (const f of files) {
    const { headers } = await fetchRaw(server.origin, f);
    assert.equal(headers['cache-control'], fixedNames.includes(f) ? 'no-cache' : 'public, max-age=31536000, immutable', f);
  }
  assert.equal((await fetchRaw(server.origin, '')).headers['cache-control'], 'no-cache');
});

test('each file goes out as its type, with the safety headers; a missing file or a folder is a plain 404', async () => {
  const page = readFileSync(`${siteDir}/index.html`, 'utf8');
  const metaPolicy = /http-equiv="Content-Security-Policy" content="([^"]+)"/.exec(page)[1];
  // [the file, its Content-Type]
  const types = [
    ['', 'text/html; charset=utf-8'],
    ['sw.js', 'application/javascript; charset=utf-8'],
    ['manifest.webmanifest', 'application/manifest+json; charset=utf-8'],
    [siteName('core.wasm'), 'application/wasm'],
    [siteName('design.json'), 'application/json; charset=utf-8'],
    [siteName('style.css'), 'text/css; charset=utf-8'],
    [siteName('dizajn/Form1.jpg'), 'image/jpeg'],
    [siteName('resursi/strah.gif'), 'image/gif'],
    [siteName('dizajn/ikona.svg'), 'image/svg+xml; charset=utf-8'],
    [siteName('klavir.mp3'), 'audio/mpeg'],
    [siteName('fonts/jolly-lodger-latin-400-normal.woff2'), 'font/woff2'],
    [siteName('fonts/Blankenburg_UNZ1A.ttf'), 'font/ttf'],
    [siteName('fonts/ComicNeue-Regular.otf'), 'font/otf'],
  ];
  for (const [path, type] of types) {
    const { status, headers } = await fetchRaw(server.origin, path, { 'Accept-Encoding': 'br' });
    assert.equal(status, 200, path);
    assert.equal(headers['content-type'], type, path);
    assert.equal(headers['content-security-policy'], `${metaPolicy}; frame-ancestors 'none'`, path);
    assert.equal(headers['x-content-type-options'], 'nosniff', path);
    assert.equal(headers['referrer-policy'], 'no-referrer', path);
    assert.equal(headers['cross-origin-opener-policy'], 'same-origin', path);
    // Nothing granted to anyone but the screen and sound, to the game itself.
    const granted = headers['permissions-policy'].split(/,\s*/).filter((p) => !p.endsWith('=()'));
    assert.deepEqual(granted, ['autoplay=(self)', 'fullscreen=(self)'], path);
    assert.equal(headers.server, 'nginx', `${path}: the server tells no version`);
  }
  for (const path of ['nista.jpg', `${siteName('core.wasm').replace(/[0-9a-f]{12}/, '0123456789ab')}`, 'resursi/', 'resursi', 'zvuk/']) {
    const { status, headers, body } = await fetchRaw(server.origin, path);
    assert.equal(status, 404, path);
    assert.equal(headers['content-type'], 'text/plain', path);
    assert.equal(headers['cache-control'], 'no-cache', path);
    assert.equal(body.toString(), 'Not found\n', path);
  }
  // And a browser shows it in no other page's frame.
  const context = await browser.newContext();
  const framing = await context.newPage();
  await framing.setContent(`<iframe src="${server.origin}/"></iframe>`);
  const shown = await framing.frames()[1].evaluate(() => document.getElementById('title') !== null).catch(() => false);
  assert.equal(shown, false);
  await context.close();
});

test('an error is kept by no one, a hashed file the server may not read too; no dotfile goes out, but under /.well-known/', async () => {
  const style = siteName('style.css');
  const core = siteName('core.wasm');
  await withHost(async (host) => {
    const year = 'public, max-age=31536000, immutable';
    // [the file, its status, its Cache-Control, how it is asked]
    const answers = [
      [style, 200, year],
      // Sent whole: a range past its end would be an error.
      [style, 200, year, { headers: { Range: 'bytes=9999999-' } }],
      [core, 403, 'no-cache'],
      [style, 405, 'no-cache', { method: 'POST' }],
      ['.env', 404, 'no-cache'],
      ['.git/config', 404, 'no-cache'],
      ['.git/', 404, 'no-cache'],
      ['resursi/.skriveno.jpg', 404, 'no-cache'],
      ['.well-known/.htpasswd', 404, 'no-cache'],
      ['.well-known/acme-challenge/znak', 200, 'no-cache'],
    ];
    for (const [path, status, cache, { headers = {}, method = 'GET' } = {}] of answers) {
      const answer = await fetchRaw(host.origin, path, headers, method);
      assert.deepEqual([answer.status, answer.headers['cache-control']], [status, cache], `${method} ${path}`);
      assert.ok(!answer.body.toString().includes('tajna'), path);
      assert.equal(answer.headers['x-content-type-options'], 'nosniff', path);
    }
  }, (root) => {
    const put = (file, bytes, mode = 0o644) => {
      mkdirSync(`${root}/${file}`.replace(/\/[^/]*$/, ''), { recursive: true });
      writeFileSync(`${root}/${file}`, bytes);
      chmodSync(`${root}/${file}`, mode);
    };
    put(style, readFileSync(`${siteDir}/${style}`));
    put(core, readFileSync(`${siteDir}/${core}`), 0o000);
    // What a host may leave in the folder.
    for (const file of ['.env', '.git/config', 'resursi/.skriveno.jpg', '.well-known/.htpasswd']) put(file, 'tajna\n');
    put('.well-known/acme-challenge/znak', 'znak\n');
    for (const folder of ['', '.git', 'resursi', '.well-known', '.well-known/acme-challenge']) chmodSync(`${root}/${folder}`, 0o755);
  });
});

test('a compressible file goes out as brotli where asked, else gzip, else as it is, the same bytes once decoded', async () => {
  const files = served();
  const squeezable = files.filter((f) => compressible.test(f));
  assert.ok(['index.html', 'sw.js', 'manifest.webmanifest'].every((f) => squeezable.includes(f)), squeezable.join(' '));
  assert.ok(['core.wasm', 'core.js', 'main.js', 'style.css', 'design.json'].every((f) => squeezable.includes(siteName(f))));
  for (const f of squeezable) {
    const plain = await fetchRaw(server.origin, f);
    const brotli = await fetchRaw(server.origin, f, { 'Accept-Encoding': 'gzip, deflate, br' });
    const gzip = await fetchRaw(server.origin, f, { 'Accept-Encoding': 'gzip' });
    assert.deepEqual([plain, brotli, gzip].map((r) => [r.headers['content-encoding'], r.headers.vary]),
      [[undefined, 'Accept-Encoding'], ['br', 'Accept-Encoding'], ['gzip', 'Accept-Encoding']], f);
    assert.ok(plain.body.equals(readFileSync(`${siteDir}/${f}`)), f);
    assert.ok(brotliDecompressSync(brotli.body).equals(plain.body), `${f}: brotli`);
    assert.ok(gunzipSync(gzip.body).equals(plain.body), `${f}: gzip`);
    assert.ok(brotli.body.length < plain.body.length && gzip.body.length < plain.body.length, f);
  }
  // Pictures, sounds and WOFF2 faces are compressed already: none has a twin.
  for (const f of files.filter((name) => /\.(jpg|gif|png|mp3|woff2)$/.test(name))) {
    const { headers } = await fetchRaw(server.origin, f, { 'Accept-Encoding': 'gzip, br' });
    assert.equal(headers['content-encoding'], undefined, f);
  }
  assert.deepEqual(filesOf(siteDir).filter((f) => /\.(br|gz)$/.test(f) && !compressible.test(f.slice(0, -3))), []);
});

// A published site copied over the host's folder as docs/hosting.md's update does:
// the hashed files first and the three fixed names last. Answers its files.
function deploy(site, root) {
  const files = filesOf(site);
  const fixed = (f) => fixedNames.includes(f.replace(/\.(br|gz)$/, ''));
  for (const f of [...files.filter((f) => !fixed(f)), ...files.filter(fixed)]) cpSync(`${site}/${f}`, `${root}/${f}`);
  return files;
}

// Waits until the service worker controls the page, and keeps
// window.__updated: the next worker's taking it over.
const controlled = (page) => page.evaluate(async () => {
  await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller) await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
  window.__updated = new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
});

// Has the browser look for a new service worker now, as it does on a
// navigation; answers how that worker's install ended: "activated" or
// "redundant".
const updateWorker = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  const found = new Promise((resolve) => registration.addEventListener('updatefound', () => resolve(registration.installing), { once: true }));
  registration.update().catch(() => {});
  const worker = await found;
  await new Promise((resolve) => {
    const ended = () => (worker.state === 'activated' || worker.state === 'redundant') && resolve();
    worker.addEventListener('statechange', ended);
    ended();
  });
  return worker.state;
});

// The walkthrough's commands from the `first`, message for message.
async function playOn(page, commands, first) {
  for (const [n, { command, messages }] of commands.entries()) {
    assert.equal(await playCommand(page, command), 'idle');
    assert.deepEqual(await page.evaluate(() => window.__messages.splice(0)), messages, `command ${first + n + 1}: ${command}`);
  }
}

// Reloads the page and plays a move of a new game: its room's picture is
// one of `files`.
async function reloadAndMove(page, files) {
  await page.reload();
  await page.getByRole('button', { name: 'START' }).waitFor();
  await start(page);
  await page.getByRole('button', { name: 'Sever' }).click();
  await page.locator('#game[aria-busy="false"]').waitFor();
  const picture = page.locator('#game img.Image1');
  await page.waitForFunction((img) => img.complete && img.naturalWidth > 0, await picture.elementHandle());
  assert.ok(files.has(await picture.getAttribute('src')), 'the new version\'s picture');
}

test('a new version deployed in the middle of a game: the game plays on to its end, the next load is the new version, offline too', async () => {
  await withHost(async (host, dir, root) => {
    const { context, page, problems } = await open(browser, host.origin, '?seme=255&tezina=0&muzika=0');
    await controlled(page);
    await start(page);
    const commands = readTranscript('walkthrough');
    const half = Math.floor(commands.length / 2);
    await playOn(page, commands.slice(0, half), 0);

    // The new version goes up as docs/hosting.md tells, and the host keeps none of
    // the old one's files: the game in play has them from the worker's cache.
    const first = new Set(filesOf(root));
    const second = publishChanged(dir, { pictures: true });
    const secondFiles = filesOf(second);
    const renamed = secondFiles.filter((f) => !first.has(f) && !/\.(br|gz)$/.test(f)).map(unhashed).sort();
    assert.ok(renamed.includes('core.wasm') && renamed.includes('core.js') && renamed.includes('resursi/most.jpg'), renamed.join(' '));
    assert.deepEqual(renamed.filter((f) => !/^resursi\/.*\.jpg$|\.(js|wasm)$/.test(f)), []);
    assert.ok(!renamed.includes('layout.js') && !renamed.includes('files.js'), 'a changed picture renames no script');
    deploy(second, root);
    const secondSet = new Set(secondFiles);
    for (const f of first) if (!secondSet.has(f)) rmSync(`${root}/${f}`);

    // Someone opens the game in another tab, which is the new version; its
    // worker comes in and takes this game over.
    const secondCore = secondFiles.find((f) => unhashed(f) === 'core.wasm');
    const coreOf = (tab) => tab.locator('link[rel="preload"][type="application/wasm"]').getAttribute('href');
    const other = await context.newPage();
    await other.goto(`${host.origin}/`);
    assert.equal(await coreOf(other), secondCore);
    await page.evaluate(() => window.__updated);
    await other.close();
    // And the browser's own cache is emptied: only the worker's keeps the old files.
    await (await context.newCDPSession(page)).send('Network.clearBrowserCache');

    const asked = new Set();
    page.on('request', (r) => asked.add(new URL(r.url()).pathname.slice(1)));
    await playOn(page, commands.slice(half), half);
    const gone = [...asked].filter((f) => first.has(f) && !secondSet.has(f));
    assert.ok(gone.some((f) => f.startsWith('resursi/')), `the game asked for none of the old version's pictures: ${[...asked].join(' ')}`);
    assert.deepEqual(problems, []);

    // The next load runs the new version, online and then offline.
    for (const offline of [false, true]) {
      await context.setOffline(offline);
      await reloadAndMove(page, secondSet);
      assert.equal(await coreOf(page), secondCore);
      assert.deepEqual(problems, [], offline ? 'offline' : 'online');
    }
    await context.close();
  });
});

test('a version whose service worker cannot fetch a file keeps nothing; the next takes a game in play over, which plays on offline', async () => {
  const versionOf = (site) => /const version = '(mrkodol-[0-9a-f]+)'/.exec(readFileSync(`${site}/sw.js`, 'utf8'))[1];
  const cacheNames = (page) => page.evaluate(() => caches.keys()).then((keys) => keys.sort());
  await withHost(async (host, dir, root) => {
    const { context, page, problems } = await open(browser, host.origin, '?seme=255&tezina=0&muzika=0');
    await controlled(page);
    // What else the origin keeps: another page's cache (with a file by one
    // of our names), and an empty one named as ours are, as a failed
    // install left it under the workers before.
    const theirs = '0123456789abcdef0123456789abcdef';
    const emptied = 'mrkodol-0123456789abcdef';
    const theirFile = 'resursi/tudje.0123456789ab.jpg';
    await page.evaluate(async ([theirs, emptied, file]) => {
      await (await caches.open(theirs)).put(file, new Response('tudje'));
      await caches.open(emptied);
    }, [theirs, emptied, theirFile]);
    const first = versionOf(root);
    await start(page);
    const commands = readTranscript('walkthrough');
    await playOn(page, commands.slice(0, 2), 0);

    // The next version goes up with its core unreadable to the server: its
    // worker's install fails, and leaves no cache; the game plays on.
    const broken = publishChanged(`${dir}/broken`);
    const brokenCore = siteName('core.wasm', broken);
    const unreadable = (mode) => ['', '.br', '.gz'].forEach((twin) => chmodSync(`${root}/${brokenCore}${twin}`, mode));
    deploy(broken, root);
    unreadable(0o000);
    assert.equal(await updateWorker(page), 'redundant');
    assert.deepEqual(await cacheNames(page), [theirs, first, emptied].sort());

    // Mended, and a version after it goes up: its worker takes the game
    // over and keeps the first version's cache, the last whole one, for it.
    unreadable(0o644);
    const next = publishChanged(`${dir}/next`, { pictures: true });
    const nextFiles = new Set(deploy(next, root));
    assert.equal(await updateWorker(page), 'activated');
    await page.evaluate(() => window.__updated);
    assert.deepEqual(await cacheNames(page), [theirs, first, versionOf(next)].sort());

    // Offline, the browser's own cache emptied: the game in play finds its
    // files in the first version's cache alone.
    await context.setOffline(true);
    await (await context.newCDPSession(page)).send('Network.clearBrowserCache');
    const asked = new Set();
    page.on('request', (r) => asked.add(new URL(r.url()).pathname.slice(1)));
    await playOn(page, commands.slice(2, 6), 2);
    assert.ok([...asked].some((f) => f.startsWith('resursi/') && !nextFiles.has(f)), [...asked].join(' '));
    await reloadAndMove(page, nextFiles);
    // The broken core's answer to the failed install is the only error.
    assert.deepEqual(problems.filter((p) => !p.endsWith(`/${brokenCore}`)), []);

    // And no other page's cache answers for one of our names.
    assert.equal(await page.evaluate((file) => fetch(file).then((r) => r.text(), () => 'failed'), theirFile), 'failed');
    await context.close();
  });
});
