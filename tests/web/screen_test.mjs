// Both windows fill a desktop browser's as far as their shape allows,
// centred between black bars, at any size, every control at its designed
// place in them, and no word covered or cut in any language.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { languages, launch, open, serve, siteDir, siteName, start, tr } from './harness.mjs';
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

test('in a desktop browser, in every language, at any size, at the design\'s text size and at twice it, no word of the title or the game screen is covered or cut (the invitation clear of START)', async () => {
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
  const paintedSize = (page) => page.locator('#game [data-part="RoomDescription"]').evaluate((e) =>
    parseFloat(getComputedStyle(e).fontSize) * (e.getBoundingClientRect().width / e.offsetWidth));
  for (const language of languages) {
    let designed = 0;
    // At the design's text size, and at twice it (the player's option).
    for (const text of [100, 200]) {
      const { page } = await open(browser, server.origin, `?seme=255&muzika=0&jezik=${language}&tekst=${text}`, { viewport: sizes[0] });
      await coveredOrCut(page, `${language}, text at ${text}%: the title`);
      await start(page);
      await resize(page, sizes[0]);
      if (text === 100) designed = await paintedSize(page);
      else assert.ok(Math.abs(await paintedSize(page) - 2 * designed) < 0.1, `${language}: the description at twice its size`);
      await coveredOrCut(page, `${language}, text at ${text}%: the game screen`);
      await page.context().close();
    }
  }
});

// The story rises through its frame on the game's half-second beat, and
// stands, read at the reader's pace, while the system asks for less motion;
// either way its stop, a control of ours after the design's, stops it and
// sets it moving on. Time is the test's clock, paused and run on by hand.
test('the story stands under reduced motion and is read by the keys; moving or not, its stop stops it and starts it', async () => {
  const storyTop = (page) => page.locator('#title [data-part="Story"]').evaluate((e) => e.style.top);
  const frame = (page) => page.locator('#title .frame');
  const steps = async (page) => {
    const before = await storyTop(page);
    await page.clock.runFor(2000);
    return before !== await storyTop(page);
  };
  for (const [language, reducedMotion] of [['sr', 'no-preference'], ['en', 'reduce']]) {
    const { page, problems } = await open(browser, server.origin, `?muzika=0&jezik=${language}`, { reducedMotion, clock: true });
    await page.clock.pauseAt(Date.now() + 1000);
    const stop = page.getByRole('button', { name: tr(language, 'Zaustavi prichu') });
    const play = page.getByRole('button', { name: tr(language, 'Pokreni prichu') });
    if (reducedMotion === 'reduce') {
      await play.waitFor();
      assert.equal(await steps(page), false, 'it stands');
      assert.equal(await storyTop(page), '0px', 'its beginning at the top');
      // Reached by Tab after its stop, the frame scrolls by the keys.
      await play.focus();
      await page.keyboard.press('Tab');
      assert.equal(await frame(page).evaluate((e) => e === document.activeElement), true, 'the frame after the stop');
      assert.equal(await frame(page).getAttribute('aria-label'), tr(language, 'Prica'));
      await page.keyboard.press('PageDown');
      await page.waitForFunction(() => document.querySelector('#title .frame').scrollTop > 0);
      await page.keyboard.press('End');
      await page.waitForFunction(() => { const f = document.querySelector('#title .frame'); return f.scrollTop >= f.scrollHeight - f.clientHeight - 1; });
      await play.click();
      await stop.waitFor();
      assert.equal(await steps(page), true, 'set moving by its stop');
    } else {
      await stop.waitFor();
      assert.equal(await steps(page), true, 'it rises');
      // After the design's controls in the tab order, and Nastavi; the options last.
      const order = await page.evaluate(() => [...document.querySelectorAll('#title button, #title input')].map((e) => e.dataset.control));
      assert.deepEqual(order.slice(-3), ['Nastavi', 'Pauza', 'Opcije']);
      await stop.click();
      await play.waitFor();
      assert.equal(await steps(page), false, 'stopped');
      await play.click();
      await stop.waitFor();
      assert.equal(await steps(page), true, 'moving again');
    }
    assert.deepEqual(problems, [], language);
    await page.context().close();
  }
});
