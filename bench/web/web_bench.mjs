// The browser game's speed and weight, in one run, interleaved at random,
// medians of headless Chromium against the site served by nginx with
// web/nginx.conf on localhost (node bench/web/web_bench.mjs after
// bash scripts/build-web; ROUNDS=N for other than 9 rounds; STEPS=1 for the
// phone's moves alone, taken apart, see takeMovesApart):
// - the title's first contentful paint against a fair floor, one static page
//   showing the same photograph and one line in the same web font, served
//   the same way;
// - the bytes fetched before the title's first paint, in a desktop's window
//   and on a phone held upright, and those sent until the title is up;
// - the WebAssembly's and the scripts' sizes, and their gzip and brotli twins;
// - a move's click to the new room's picture painted, with the neighbours
//   prefetched (moves that open no box);
// - the bytes a whole walkthrough fetches, at device pixel ratio 1 and 2 in a
//   desktop's window, and by taps on a phone held upright at ratio 3;
// - the bytes the server sends for a first visit until the service worker
//   keeps the whole game, for a second visit, and for the first visit after
//   an update that changed only the core.
import { chmodSync, copyFileSync, cpSync, mkdtempSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { filesOf, launch, publishChanged, serve, siteDir, siteName, start } from '../../tests/web/harness.mjs';
import { playCommand, readTranscript } from '../../tests/web/transcript.mjs';

const rounds = Number(process.env.ROUNDS ?? 9);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.ceil((p / 100) * xs.length) - 1)];
const kB = (bytes) => `${(bytes / 1024).toFixed(0)} kB`;
const MB = (bytes) => `${(bytes / 1048576).toFixed(1)} MB`;

// The floor: the photograph and one line of the title in its web font.
function floorSite() {
  const dir = mkdtempSync(`${tmpdir()}/mrkodol-floor-`);
  copyFileSync(`${siteDir}/${siteName('dizajn/Form1.jpg')}`, `${dir}/Form1.jpg`);
  copyFileSync(`${siteDir}/${siteName('fonts/jolly-lodger-latin-400-normal.woff2')}`, `${dir}/face.woff2`);
  chmodSync(dir, 0o755);
  writeFileSync(`${dir}/floor.css`, '@font-face { font-family: F; src: url(face.woff2) format("woff2"); font-display: block; }\n' +
    'body { margin: 0; background: #000; color: #c00000; font: 48pt F; } img { display: block; width: 737px; height: 521px; }\n');
  writeFileSync(`${dir}/index.html`, '<!DOCTYPE html><html lang="sr-Latn"><head><meta charset="utf-8"><title>Mrkodol</title>' +
    '<link rel="stylesheet" href="floor.css"></head><body><img src="Form1.jpg" alt=""><p>Mrkodol</p></body></html>');
  return dir;
}

// A phone held upright, as the browser tests emulate it.
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// Cold: a new context for each load. Answers the first contentful paint,
// the bytes fetched by then, and those the server sent until the page is
// up (`up`) and the network quiet.
async function firstPaint(browser, server, ready, up, options = {}) {
  const context = await browser.newContext({ serviceWorkers: 'block', ...options });
  const page = await context.newPage();
  const before = server.sent();
  await page.goto(`${server.origin}/`);
  await page.waitForFunction(ready);
  const result = await page.evaluate(() => new Promise((resolve) => {
    new PerformanceObserver((list, observer) => {
      const fcp = list.getEntriesByName('first-contentful-paint')[0];
      if (!fcp) return;
      observer.disconnect();
      const [nav] = performance.getEntriesByType('navigation');
      const bytes = nav.transferSize + performance.getEntriesByType('resource')
        .filter((r) => r.responseEnd <= fcp.startTime).reduce((sum, r) => sum + r.transferSize, 0);
      resolve({ ms: fcp.startTime, bytes });
    }).observe({ type: 'paint', buffered: true });
  }));
  await page.waitForFunction(up);
  await page.waitForLoadState('networkidle');
  await context.close();
  return { ...result, sent: server.sent() - before };
}

// The walkthrough by clicks, or by taps (`press`): the bytes the server sent, and each box-free move's click to its picture
// painted, in its steps (`steps`): the click to the picture's new src (the core's call and the page drawing its screen),
// the src to its decode, the decode to the next frame, and that frame to the one after, by which it was painted. With
// `trace`, Chromium's own timeline of every move between the two, in Chrome's trace format.
async function walkthrough(browser, server, options, press = 'click', trace = null) {
  const context = await browser.newContext({ serviceWorkers: 'block', viewport: { width: 1000, height: 800 }, ...options });
  const before = server.sent();
  let pending = 0;
  context.on('request', () => { ++pending; });
  context.on('requestfailed', () => { --pending; });
  context.on('requestfinished', () => { --pending; });
  // As a player reads the room: the neighbours' pictures have arrived.
  const quiet = async () => {
    for (let still = 0; still < 3;) {
      await new Promise((resolve) => setTimeout(resolve, 50));
      still = pending === 0 ? still + 1 : 0;
    }
  };
  const page = await context.newPage();
  await page.addInitScript(() => { window.__messages = []; });
  await page.goto(`${server.origin}/?seme=255&tezina=0&muzika=0`);
  await page.getByRole('button', { name: 'START' }).waitFor();
  await start(page, press);
  if (trace) await browser.startTracing(page, { categories: trace });
  const moves = [];
  const steps = [];
  const buttons = { sever: 'Sever', zapad: 'Zapad', jug: 'Jug', istok: 'Istok', gore: 'Popni se', dole: 'Sidji dole' };
  for (const { command, messages } of readTranscript('walkthrough')) {
    if (!(command in buttons) || messages.length > 0) {
      await playCommand(page, command, 'sr', press);
      continue;
    }
    await quiet();
    // Armed before the click: the click's time, then the picture's change, decode and paint.
    const painted = page.evaluate(() => new Promise((resolve) => {
      const img = document.querySelector('#game img.Image1');
      let clicked = 0;
      let src = 0;
      let decoded = 0;
      addEventListener('click', (e) => { clicked = e.timeStamp; performance.mark('move'); }, { capture: true, once: true });
      new MutationObserver((_, observer) => {
        observer.disconnect();
        src = performance.now();
        img.decode().catch(() => {}).then(() => {
          decoded = performance.now();
          requestAnimationFrame((frame) => requestAnimationFrame((t) => {
            performance.mark('painted');
            resolve({ total: t - clicked, src: src - clicked, decode: decoded - src, frame: frame - decoded, painted: t - frame });
          }));
        });
      }).observe(img, { attributes: true, attributeFilter: ['src'] });
    }));
    await playCommand(page, command, 'sr', press);
    const move = await painted;
    moves.push(move.total);
    steps.push(move);
  }
  const timeline = trace ? JSON.parse(await browser.stopTracing()) : null;
  await page.waitForLoadState('networkidle');
  await context.close();
  return { bytes: server.sent() - before, moves, steps, timeline };
}

// Where the slow moves' time goes in Chromium's timeline: for the moves at or
// above `slowest` ms, each kind of event's time between the click and the
// painted frame, by thread, summed and divided by the moves.
function takeApart(timeline, steps, slowest) {
  const events = timeline.traceEvents ?? timeline;
  const marks = (name) => events.filter((e) => e.cat?.includes('blink.user_timing') && e.name === name && e.ph !== 'e')
    .map((e) => e.ts).sort((a, b) => a - b);
  const [from, to] = [marks('move'), marks('painted')];
  const threads = new Map(events.filter((e) => e.name === 'thread_name').map((e) => [`${e.pid}:${e.tid}`, e.args.name]));
  const spent = new Map();
  let slow = 0;
  steps.forEach((step, i) => {
    if (step.total < slowest || from[i] === undefined || to[i] === undefined) return;
    ++slow;
    for (const e of events) {
      if (e.ph !== 'X' || !e.dur || e.ts < from[i] || e.ts > to[i]) continue;
      const key = `${threads.get(`${e.pid}:${e.tid}`) ?? e.tid} ${e.name}`;
      spent.set(key, (spent.get(key) ?? 0) + Math.min(e.dur, to[i] - e.ts) / 1000);
    }
  });
  return { slow, spent: [...spent].map(([what, ms]) => [what, ms / Math.max(1, slow)]).sort((a, b) => b[1] - a[1]) };
}

// A player's visits with the service worker, as the server counts them:
// the first until the worker keeps the whole game, a second, and the first
// after an update that changed only the core.
async function visits(browser) {
  const dir = mkdtempSync(`${tmpdir()}/mrkodol-visits-`);
  const root = `${dir}/root`;
  cpSync(siteDir, root, { recursive: true });
  chmodSync(dir, 0o755);
  const host = await serve(root);
  const context = await browser.newContext();
  // The worker has taken the page: on a first visit once it keeps the whole game, after an update once it keeps the new one.
  await context.addInitScript(() => {
    window.__taken = new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
  });
  let mark = 0;
  const sent = () => {
    const now = host.sent();
    const bytes = now - mark;
    mark = now;
    return bytes;
  };
  const visit = async (taken) => {
    const page = await context.newPage();
    await page.goto(`${host.origin}/`);
    await page.locator('#fullscreen:not([hidden])').waitFor();
    if (taken) await page.evaluate(() => window.__taken);
    await page.waitForLoadState('networkidle');
    await page.close();
    return sent();
  };
  try {
    const first = await visit(true);
    const second = await visit(false);
    const next = publishChanged(dir);
    const fixed = (f) => /^(index\.html|sw\.js|manifest\.webmanifest)/.test(f);
    for (const f of [...filesOf(next).filter((f) => !fixed(f)), ...filesOf(next).filter(fixed)]) cpSync(`${next}/${f}`, `${root}/${f}`);
    const update = await visit(true);
    return { first, second, update };
  } finally {
    await context.close();
    host.stop();
    rmSync(dir, { recursive: true, force: true });
  }
}

// Every figure the head of this file lists, in one run.
async function measureAll() {
  const title = [];
  const fair = [];
  const upright = [];
  const shown = () => document.querySelector('#title:not([hidden])');
  const up = () => document.querySelector('#fullscreen:not([hidden])');
  for (let i = 0; i < rounds; ++i) {
    const order = ['title', 'floor', 'phone'];
    for (let j = order.length - 1; j > 0; --j) {
      const k = Math.floor(Math.random() * (j + 1));
      [order[j], order[k]] = [order[k], order[j]];
    }
    for (const which of order) {
      if (which === 'title') {
        title.push(await firstPaint(browser, server, shown, up));
      } else if (which === 'phone') {
        upright.push(await firstPaint(browser, server, shown, up, phone));
      } else {
        const loaded = () => document.readyState === 'complete';
        fair.push(await firstPaint(browser, floor, loaded, loaded));
      }
    }
  }
  const t = median(title.map((r) => r.ms));
  const f = median(fair.map((r) => r.ms));
  console.log(`title first contentful paint: ${t.toFixed(0)} ms against the floor's ${f.toFixed(0)} ms: ${(t / f).toFixed(2)}x`);
  console.log(`bytes before the title's first paint: ${kB(median(title.map((r) => r.bytes)))} (the floor: ${kB(median(fair.map((r) => r.bytes)))}); ` +
    `on a phone held upright: ${kB(median(upright.map((r) => r.bytes)))}`);
  console.log(`bytes sent until the title is up, its core ready: ${kB(median(title.map((r) => r.sent)))} (the floor, loaded: ${kB(median(fair.map((r) => r.sent)))})`);

  // The page's scripts, every module of them, all but the service worker.
  const scripts = readdirSync(new URL('../../web/site', import.meta.url)).filter((f) => f.endsWith('.js') && f !== 'sw.js');
  for (const file of ['core.wasm', 'core.js', ...scripts]) {
    const name = `${siteDir}/${siteName(file)}`;
    const [raw, gzip, brotli] = ['', '.gz', '.br'].map((twin) => statSync(`${name}${twin}`).size);
    console.log(`${file}: ${kB(raw)}, gzip ${kB(gzip)}, brotli ${kB(brotli)}`);
  }

  const ways = [['at device pixel ratio 1', { deviceScaleFactor: 1 }], ['at device pixel ratio 2', { deviceScaleFactor: 2 }],
                ['on a phone held upright at ratio 3, by taps', phone, 'tap']];
  for (const [where, options, press] of ways) {
    const { bytes, moves } = await walkthrough(browser, server, options, press);
    console.log(`walkthrough ${where}: ${MB(bytes)} sent; ` +
      `${moves.length} moves, click to picture painted median ${median(moves).toFixed(0)} ms, p95 ${percentile(moves, 95).toFixed(0)} ms`);
  }

  const { first, second, update } = await visits(browser);
  console.log(`with the service worker: a first visit ${MB(first)} sent (the whole game kept), a second ${kB(second)}, ` +
    `the first after an update of the core alone ${kB(update)}`);
}

// STEPS=1: the phone's moves alone, by taps, `rounds` times, each move in its
// steps, and the slowest tenth taken apart in Chromium's timeline.
async function takeMovesApart() {
  const categories = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'blink.user_timing', 'cc', 'gpu', 'viz',
                      'disabled-by-default-devtools.timeline.frame'];
  const steps = [];
  const spent = new Map();
  let slow = 0;
  for (let i = 0; i < rounds; ++i) {
    const run = await walkthrough(browser, server, phone, 'tap', categories);
    steps.push(...run.steps);
    const apart = takeApart(run.timeline, run.steps, percentile(run.moves, 90));
    slow += apart.slow;
    for (const [what, ms] of apart.spent) spent.set(what, (spent.get(what) ?? 0) + ms * apart.slow);
  }
  const figures = (key) => `median ${median(steps.map((m) => m[key])).toFixed(1)}, p95 ${percentile(steps.map((m) => m[key]), 95).toFixed(1)}`;
  console.log(`${steps.length} moves on a phone at ratio 3 by taps, ms: ` +
    ['total', 'src', 'decode', 'frame', 'painted'].map((key) => `${key} ${figures(key)}`).join('; '));
  console.log(`the slowest tenth (${slow} moves), ms a move, by thread and event:`);
  for (const [what, ms] of [...spent].sort((x, y) => y[1] - x[1]).slice(0, 25)) console.log(`  ${(ms / slow).toFixed(1)} ${what}`);
}

const server = await serve();
const floorDir = floorSite();
const floor = await serve(floorDir);
const browser = await launch();
try {
  if (process.env.STEPS) await takeMovesApart();
  else await measureAll();
} finally {
  await browser.close();
  server.stop();
  floor.stop();
  rmSync(floorDir, { recursive: true, force: true });
}
