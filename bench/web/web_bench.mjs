// The browser game's speed and weight, in one run, interleaved at random,
// medians of headless Chromium over localhost (node bench/web/web_bench.mjs
// after bash scripts/build-web; ROUNDS=N for other than 9 rounds):
// - the title's first contentful paint against a fair floor, one static page
//   showing the same photograph and one line in the same web font, served
//   the same way;
// - the bytes fetched before the title's first paint;
// - the WebAssembly's and the scripts' sizes, gzip- and brotli-compressed;
// - a move's click to the new room's picture painted, with the neighbours
//   prefetched (moves that open no box);
// - the bytes a whole walkthrough fetches, at device pixel ratio 1 and 2.
import { copyFileSync, mkdtempSync, readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';
import { launch, serve, siteDir, start } from '../../tests/web/harness.mjs';
import { playCommand, readTranscript } from '../../tests/web/transcript.mjs';

const rounds = Number(process.env.ROUNDS ?? 9);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const percentile = (xs, p) => [...xs].sort((a, b) => a - b)[Math.min(xs.length - 1, Math.ceil((p / 100) * xs.length) - 1)];
const kB = (bytes) => `${(bytes / 1024).toFixed(0)} kB`;

// The floor: the photograph and one line of the title in its web font.
function floorSite() {
  const dir = mkdtempSync(`${tmpdir()}/mrkodol-floor-`);
  copyFileSync(`${siteDir}/dizajn/Form1.jpg`, `${dir}/Form1.jpg`);
  copyFileSync(`${siteDir}/fonts/jolly-lodger-latin-400-normal.woff2`, `${dir}/face.woff2`);
  writeFileSync(`${dir}/floor.css`, '@font-face { font-family: F; src: url(face.woff2) format("woff2"); font-display: block; }\n' +
    'body { margin: 0; background: #000; color: #c00000; font: 48pt F; } img { display: block; width: 737px; height: 521px; }\n');
  writeFileSync(`${dir}/index.html`, '<!DOCTYPE html><html lang="sr-Latn"><head><meta charset="utf-8"><title>Mrkodol</title>' +
    '<link rel="stylesheet" href="floor.css"></head><body><img src="Form1.jpg" alt=""><p>Mrkodol</p></body></html>');
  return dir;
}

// Cold: a new context for each load. Answers the first contentful paint and the bytes fetched by then.
async function firstPaint(browser, url, ready) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  const page = await context.newPage();
  await page.goto(url);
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
  await context.close();
  return result;
}

// The walkthrough by clicks: its bytes, and each box-free move's click to its picture painted.
async function walkthrough(browser, origin, deviceScaleFactor) {
  const context = await browser.newContext({ serviceWorkers: 'block', deviceScaleFactor, viewport: { width: 1000, height: 800 } });
  let bytes = 0;
  let pending = 0;
  context.on('request', () => { ++pending; });
  context.on('requestfailed', () => { --pending; });
  context.on('requestfinished', async (r) => {
    --pending;
    const sizes = await r.sizes();
    bytes += sizes.responseBodySize + sizes.responseHeadersSize;
  });
  // As a player reads the room: the neighbours' pictures have arrived.
  const quiet = async () => {
    for (let still = 0; still < 3;) {
      await new Promise((resolve) => setTimeout(resolve, 50));
      still = pending === 0 ? still + 1 : 0;
    }
  };
  const page = await context.newPage();
  await page.addInitScript(() => { window.__messages = []; });
  await page.goto(`${origin}/?seme=255&tezina=0&muzika=0`);
  await page.getByRole('button', { name: 'START' }).waitFor();
  await start(page);
  const moves = [];
  const buttons = { sever: 'Sever', zapad: 'Zapad', jug: 'Jug', istok: 'Istok', gore: 'Popni se', dole: 'Sidji dole' };
  for (const { command, messages } of readTranscript('walkthrough')) {
    if (!(command in buttons) || messages.length > 0) {
      await playCommand(page, command);
      continue;
    }
    await quiet();
    // Armed before the click: the click's time, then the picture's change, decode and paint.
    const painted = page.evaluate(() => new Promise((resolve) => {
      const img = document.querySelector('#game img.Image1');
      let clicked = 0;
      addEventListener('click', (e) => { clicked = e.timeStamp; }, { capture: true, once: true });
      new MutationObserver((_, observer) => {
        observer.disconnect();
        img.decode().catch(() => {}).then(() => requestAnimationFrame(() => requestAnimationFrame((t) => resolve(t - clicked))));
      }).observe(img, { attributes: true, attributeFilter: ['src'] });
    }));
    await playCommand(page, command);
    moves.push(await painted);
  }
  await page.waitForLoadState('networkidle');
  await context.close();
  return { bytes, moves };
}

const server = await serve();
const floor = await serve(floorSite());
const browser = await launch();
try {
  const title = [];
  const fair = [];
  for (let i = 0; i < rounds; ++i) {
    const order = Math.random() < 0.5 ? ['title', 'floor'] : ['floor', 'title'];
    for (const which of order) {
      if (which === 'title') title.push(await firstPaint(browser, `${server.origin}/`, () => document.querySelector('#title:not([hidden])')));
      else fair.push(await firstPaint(browser, `${floor.origin}/`, () => document.readyState === 'complete'));
    }
  }
  const t = median(title.map((r) => r.ms));
  const f = median(fair.map((r) => r.ms));
  console.log(`title first contentful paint: ${t.toFixed(0)} ms against the floor's ${f.toFixed(0)} ms: ${(t / f).toFixed(2)}x`);
  console.log(`bytes before the title's first paint: ${kB(median(title.map((r) => r.bytes)))} (the floor: ${kB(median(fair.map((r) => r.bytes)))})`);

  // The page's scripts, every module of them, all but the service worker.
  const scripts = readdirSync(siteDir).filter((file) => file.endsWith('.js') && file !== 'sw.js');
  for (const file of ['core.wasm', ...scripts]) {
    const raw = readFileSync(`${siteDir}/${file}`);
    const brotli = brotliCompressSync(raw, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } });
    console.log(`${file}: ${kB(raw.length)}, gzip ${kB(gzipSync(raw, { level: 9 }).length)}, brotli ${kB(brotli.length)}`);
  }

  for (const ratio of [1, 2]) {
    const { bytes, moves } = await walkthrough(browser, server.origin, ratio);
    console.log(`walkthrough at device pixel ratio ${ratio}: ${(bytes / 1048576).toFixed(1)} MB fetched; ` +
      `${moves.length} moves, click to picture painted median ${median(moves).toFixed(0)} ms, p95 ${percentile(moves, 95).toFixed(0)} ms`);
  }
} finally {
  await browser.close();
  server.stop();
  floor.stop();
}
