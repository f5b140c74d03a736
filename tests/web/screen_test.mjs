// Both windows fill a desktop browser's as far as their shape allows,
// centred between black bars, at any size, every control at its designed
// place in them, and no word covered or cut in any language.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { languages, launch, open, serve, siteDir, siteName, start } from './harness.mjs';
import { faults, resize } from './reading.mjs';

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

// Each control's box on screen against the design's, scaled as its window is: [name, where, designed].
async function placesOf(page, selector, window) {
  const shown = await page.locator(selector).evaluate((section) => {
    const box = (e) => { const r = e.getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height }; };
    return { window: box(section), controls: [...section.querySelectorAll('[data-control]:not([hidden])')].map((e) => [e.dataset.control, box(e)]) };
  });
  const scale = shown.window.width / (window.client.width / 15);
  const byName = new Map(window.controls.map((control) => [control.name, control]));
  return shown.controls.map(([name, where]) => {
    const { box, frame, part } = byName.get(name);
    const outer = frame ? byName.get(frame).box : { left: 0, top: 0 };
    const at = (twips) => (twips / 15) * scale;
    // The story rises through its frame: its top is the game's, not the design's.
    const y = part === 'Story' ? where.y : shown.window.y + at(outer.top + box.top);
    return [name, where, { x: shown.window.x + at(outer.left + box.left), y, width: at(box.width), height: at(box.height) }];
  });
}

test('in a desktop browser every control stands where the design puts it', async () => {
  const viewport = { width: 1280, height: 1024 };
  const { page } = await open(browser, server.origin, '?seme=255&muzika=0', { viewport });
  const misplaced = (places) => places.filter(([, where, designed]) =>
    ['x', 'y', 'width', 'height'].some((side) => Math.abs(where[side] - designed[side]) > 0.75))
    .map(([name, where, designed]) => `${name}: ${JSON.stringify(where)} for ${JSON.stringify(designed)}`);
  // Every control that shows something: all but the timers, the monsters not in the room, the sound's
  // caption with no sound playing and, with nothing saved, Nastavi.
  const shows = (window, hidden = []) => window.controls.filter((c) => !c.part.endsWith('Timer') && !hidden.includes(c.part)).length;
  const title = await placesOf(page, '#title', design.titleScreen);
  assert.equal(title.length, shows(design.titleScreen, ['Continue']), 'the title\'s controls');
  assert.deepEqual(misplaced(title), [], 'the title');
  await start(page);
  const game = await placesOf(page, '#game', design.gameScreen);
  assert.equal(game.length, shows(design.gameScreen, ['Monster', 'SoundCaption']), 'the game screen\'s controls');
  assert.deepEqual(misplaced(game), [], 'the game screen');
  await page.context().close();
});

test('in a desktop browser, in every language, at any size, no word of the title or the game screen is covered or cut (the invitation clear of START)', async () => {
  const sizes = [{ width: 1280, height: 1024 }, { width: 1600, height: 700 }, { width: 500, height: 900 }];
  // Any size and any target: the design's own; only what covers or cuts counts.
  const edges = { top: 0, bottom: 0, left: 0, right: 0 };
  const coveredOrCut = async (page, where) => {
    for (const viewport of sizes) {
      await resize(page, viewport);
      const found = await page.evaluate(faults, { smallest: 0, description: 0, target: 0, edges });
      assert.deepEqual(found, [], `${where} at ${viewport.width} x ${viewport.height}`);
    }
  };
  for (const language of languages) {
    const { page } = await open(browser, server.origin, `?seme=255&muzika=0&jezik=${language}`, { viewport: sizes[0] });
    await coveredOrCut(page, `${language}: the title`);
    await start(page);
    await coveredOrCut(page, `${language}: the game screen`);
    await page.context().close();
  }
});
