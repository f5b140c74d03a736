// What the page fetches when: the title only what it needs, a room's
// neighbours ahead of the move, and after one visit everything, so that the
// game plays offline.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { launch, launchWithProfile, open, serve, settled, siteDir, siteName, start, unhashed } from './harness.mjs';

let server;
let browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { server?.stop(); await browser?.close(); });

test('an offline reload plays a move', async () => {
  const host = await serve();  // stopped halfway, as a host gone away
  const { context, page, problems } = await open(browser, host.origin, '?seme=255&muzika=0');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.setOffline(true);
  host.stop();
  await page.reload();
  await page.getByRole('button', { name: 'START' }).waitFor();
  await start(page);
  await page.getByRole('button', { name: 'Sever' }).click();
  assert.equal(await settled(page), 'idle');
  assert.equal(await page.locator('#game .Label1').textContent(), 'Ispred kuce');
  const picture = page.locator('#game img.Image1');
  await page.waitForFunction((img) => img.complete, await picture.elementHandle());
  assert.ok(await picture.evaluate((img) => img.naturalWidth > 0), 'the room\'s picture came from the cache');
  assert.deepEqual(problems, []);
  await context.close();
});

test('the title fetches no room or sound before the first gesture; the rooms beyond the open exits are fetched before the move', async () => {
  const { context, page, problems } = await open(browser, server.origin, '?seme=255&muzika=0', { serviceWorkers: 'block' });
  const fetched = [];
  context.on('request', (r) => fetched.push(unhashed(new URL(r.url()).pathname)));
  await page.reload();
  await page.getByRole('button', { name: 'START' }).waitFor();
  await page.waitForLoadState('networkidle');
  assert.deepEqual(fetched.filter((path) => /^\/(resursi|zvuk)\/|\.mp3$/.test(path)), []);
  assert.ok(fetched.includes('/core.wasm') && fetched.includes('/dizajn/Form1.jpg'), fetched.join(' '));

  await start(page);
  await page.waitForLoadState('networkidle');
  assert.ok(fetched.includes('/klavir.mp3'), 'the title music starts at the first gesture');
  const before = new Set(fetched);
  await page.getByRole('button', { name: 'Sever' }).click();
  assert.equal(await settled(page), 'idle');
  const path = `/${unhashed(await page.locator('#game img.Image1').getAttribute('src'))}`;
  assert.ok(before.has(path), `${path} was not fetched ahead`);
  // Only the worker that this test itself blocked.
  assert.deepEqual(problems.filter((p) => !p.includes('blocked by Playwright')), []);
  await context.close();
});

test('the browser offers to install the game', async () => {
  const profile = mkdtempSync(`${tmpdir()}/mrkodol-profile-`);
  const context = await launchWithProfile(profile);
  try {
    const page = await context.newPage();
    await page.goto(`${server.origin}/`);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await context.newCDPSession(page);
    assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
});

test('the page\'s Content-Security-Policy allows no inline code and no eval, only WebAssembly', async () => {
  const { page, problems } = await open(browser, server.origin);
  const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
  const directives = new Map(policy.split(';').map((d) => d.trim().split(/\s+/)).map(([name, ...values]) => [name, values]));
  assert.deepEqual(directives.get('script-src'), ["'self'", "'wasm-unsafe-eval'"]);
  assert.doesNotMatch(policy, /'unsafe-inline'|'unsafe-eval'|\*|data:/);
  // And the browser holds the page to it: an inline script is refused and reported.
  await page.evaluate(() => { const s = document.createElement('script'); s.textContent = 'window.ran = 1'; document.head.append(s); });
  assert.equal(await page.evaluate(() => window.ran), undefined);
  assert.ok(problems.some((p) => p.includes('Content Security Policy')), problems.join('\n'));
  await page.context().close();
});

// A WAV's rate and length in sample frames, from its fmt and data chunks.
function measure(file) {
  const wav = readFileSync(file);
  let rate = 0;
  let blockAlign = 0;
  for (let at = 12; at + 8 <= wav.length; at += 8 + wav.readUInt32LE(at + 4) + (wav.readUInt32LE(at + 4) & 1)) {
    const id = wav.toString('ascii', at, at + 4);
    if (id === 'fmt ') [rate, blockAlign] = [wav.readUInt32LE(at + 12), wav.readUInt16LE(at + 20)];
    if (id === 'data') return { rate, length: wav.readUInt32LE(at + 4) / blockAlign };
  }
  throw new Error(`${file}: no data chunk`);
}

test('the music, compressed, decodes to exactly its own length, so its loop has no gap', async () => {
  const media = process.env.MRKODOL_MEDIA_FROM ?? `${siteDir}/../..`;
  const pieces = readdirSync(media).filter((f) => f.endsWith('.wav'));
  assert.ok(pieces.includes('pozadina.wav'), pieces.join(' '));
  const { page, problems } = await open(browser, server.origin);
  for (const wav of pieces) {
    const { rate, length } = measure(`${media}/${wav}`);
    const decoded = await page.evaluate(async ([mp3, rate]) => {
      const bytes = await (await fetch(mp3)).arrayBuffer();
      return (await new OfflineAudioContext(1, 1, rate).decodeAudioData(bytes)).length;
    }, [siteName(wav.replace(/\.wav$/, '.mp3')), rate]);
    assert.equal(decoded, length, wav);
  }
  assert.deepEqual(problems, []);
  await page.context().close();
});
