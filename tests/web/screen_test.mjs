// Both windows fill the browser's as far as their shape allows, centred
// between black bars, at any size.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { launch, open, serve, siteDir, siteName, start } from './harness.mjs';

let server;
let browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { server?.stop(); await browser?.close(); });

const design = JSON.parse(readFileSync(`${siteDir}/${siteName('design.json')}`, 'utf8'));

// Fills one side of the viewport, keeps the design's shape, and is centred.
function assertFitted(box, client, viewport, where) {
  const ratio = client.width / client.height;
  assert.ok(Math.abs(box.width / box.height - ratio) < 0.01, `${where}: shape ${box.width}x${box.height}`);
  assert.ok(Math.abs(box.width - viewport.width) < 1 || Math.abs(box.height - viewport.height) < 1, `${where}: fills no side`);
  assert.ok(Math.abs(box.x * 2 + box.width - viewport.width) < 1.5 && Math.abs(box.y * 2 + box.height - viewport.height) < 1.5,
    `${where}: not centred at ${box.x},${box.y}`);
}

test('the title and the game screen keep their shape, centred, at any window size', async () => {
  for (const viewport of [{ width: 1600, height: 700 }, { width: 500, height: 900 }, { width: 1000, height: 800 }]) {
    const { page } = await open(browser, server.origin, '?seme=255&muzika=0', { viewport });
    assertFitted(await page.locator('#title').boundingBox(), design.titleScreen.client, viewport, `title ${viewport.width}x${viewport.height}`);
    await start(page);
    assertFitted(await page.locator('#game').boundingBox(), design.gameScreen.client, viewport, `game ${viewport.width}x${viewport.height}`);
    await page.context().close();
  }
});
