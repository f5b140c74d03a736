// The game on phones and tablets (Chromium's emulation: touch, device pixel
// ratio 3): the walkthrough by taps on a phone held upright; the start and a
// few moves on its side and on a tablet, the game kept as the phone turns;
// on every screen, in both languages and at four screen sizes, every word
// readable, every target thumb-sized, nothing covered or cut, nothing
// scrolling sideways; the same controls, names and tab order as on the
// desktop; a box above the on-screen keyboard; and the phone as a device
// (the notch, taps that never zoom, the installed app, the music at the
// first tap). MRKODOL_SCREENSHOTS=DIR keeps a screenshot of each screen.
import assert from 'node:assert/strict';
import { mkdirSync, readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { languages, launch, open, serve, settled, siteDir, start, takeMessages, tr, unhashed } from './harness.mjs';
import { faults, pixelsOf, resize } from './reading.mjs';
import { playCommand, readTranscript } from './transcript.mjs';

let server;
let browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { server?.stop(); await browser?.close(); });

const screens = {
  upright: { width: 390, height: 844 },
  small: { width: 360, height: 640 },
  side: { width: 844, height: 390 },
  tablet: { width: 768, height: 1024 },
};
const touch = (viewport) => ({ viewport, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
const roomTitle = (page) => page.locator('#game .Label1').textContent();
const shots = process.env.MRKODOL_SCREENSHOTS;
if (shots) mkdirSync(shots, { recursive: true });

// The insets of a phone's notch and rounded corners, upright and on its side.
const notch = { upright: { top: 47, bottom: 34, left: 0, right: 0 }, side: { top: 0, bottom: 21, left: 47, right: 47 } };
const insetsOf = (viewport) => (viewport.width > viewport.height ? notch.side : notch.upright);

// Checks the screen shown at every size (the page turned and resized under it), and keeps its screenshots.
async function checkEverySize(page, cdp, where) {
  for (const [size, viewport] of Object.entries(screens)) {
    const edges = insetsOf(viewport);
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: edges });
    await resize(page, viewport);
    const found = await page.evaluate(faults, { smallest: 14, description: 16, target: 44, edges });
    assert.deepEqual(found, [], `${where}, ${size} (${viewport.width} x ${viewport.height})`);
    if (shots) await page.screenshot({ path: `${shots}/${where.replace(/\W+/g, '-')}-${size}.png`, scale: 'css' });
  }
}

test('every screen in every language at every size: words of 14 px and more (the room\'s of 16), targets of 44 px, nothing covered or cut, nothing sideways', async () => {
  for (const language of languages) {
    const { page, problems } = await open(browser, server.origin, `?seme=255&tezina=0&muzika=0&jezik=${language}`, touch(screens.upright));
    const cdp = await page.context().newCDPSession(page);
    const say = (text) => tr(language, text);
    await checkEverySize(page, cdp, `${language} title`);
    await page.getByRole('button', { name: 'START' }).tap();
    await page.getByRole('alertdialog').waitFor();
    await checkEverySize(page, cdp, `${language} message box`);
    for (let i = 0; i < 2; ++i) await page.getByRole('alertdialog').getByRole('button', { name: 'OK' }).tap();
    assert.equal(await settled(page), 'idle');
    // The walkthrough's first commands, to a room with the longest description of the way and a full backpack.
    const commands = readTranscript(language === 'sr' ? 'walkthrough' : 'walkthrough-en', language).slice(0, 9);
    for (const { command } of commands) assert.equal(await playCommand(page, command, language, 'tap'), 'idle', command);
    assert.ok(await page.getByRole('option').count() >= 2, 'lines in the backpack');
    await checkEverySize(page, cdp, `${language} game`);
    // Broken off and back: the title offers the saved game and its file.
    await page.reload();
    const nastavi = page.getByRole('button', { name: say('Nastavi') });
    await nastavi.waitFor();
    await checkEverySize(page, cdp, `${language} title with a saved game`);
    await nastavi.tap();
    assert.equal(await settled(page), 'idle');
    await page.getByRole('button', { name: say('Ispitaj') }).tap();
    await page.getByRole('dialog').waitFor();
    await checkEverySize(page, cdp, `${language} input box`);
    await page.getByRole('dialog').getByRole('button', { name: say('Odustani') }).tap();
    await page.getByRole('alertdialog').getByRole('button', { name: 'OK' }).tap();
    await page.getByRole('button', { name: say('KRAJ') }).tap();
    await page.getByRole('button', { name: say('IZLAZ') }).tap();
    await page.getByRole('link', { name: say('Nova igra') }).waitFor();
    await checkEverySize(page, cdp, `${language} closing screen`);
    assert.deepEqual(problems, [], language);
    await page.context().close();
  }
});

test('the walkthrough by taps on a phone held upright, the room\'s text and the buttons on screen after every move', async () => {
  const { page, problems } = await open(browser, server.origin, '?seme=255&tezina=0&muzika=0', touch(screens.upright));
  await start(page, 'tap');
  const onScreen = () => page.evaluate(() => [...document.querySelectorAll('#game .Label1, #game .Label2, #game [data-part="Move"], #game [data-part="Action"]')]
    .filter((e) => { const r = e.getBoundingClientRect(); return r.top < 0 || r.bottom > innerHeight; }).map((e) => e.dataset.control));
  let state = 'idle';
  let n = 0;
  for (const { command, messages } of readTranscript('walkthrough')) {
    ++n;
    state = await playCommand(page, command, 'sr', 'tap');
    assert.deepEqual(await takeMessages(page), messages, `command ${n}: ${command}`);
    assert.deepEqual(await onScreen(), [], `command ${n}: ${command}`);
  }
  assert.equal(state, 'idle');
  assert.ok(n > 40, `only ${n} commands played`);
  assert.deepEqual(problems, []);
  await page.context().close();
});

test('an input box offers the words of what the room showed as buttons of 44 px: a tap fills the field, OK answers', async () => {
  const { page, problems } = await open(browser, server.origin, '?seme=255&tezina=0&muzika=0', touch(screens.upright));
  await start(page, 'tap');
  for (const way of ['Sever', 'Sever', 'Sever', 'Zapad']) {
    await page.getByRole('button', { name: way }).tap();
    if (await settled(page) === 'box') await page.getByRole('alertdialog').getByRole('button', { name: 'OK' }).tap();
  }
  assert.equal(await roomTitle(page), 'Trpezarija');
  const box = page.getByRole('dialog');
  const offered = box.getByRole('group', { name: 'Ponudjene rechi' });
  const words = async () => {
    for (const word of await offered.getByRole('button').all()) {
      const { width, height } = await word.boundingBox();
      assert.ok(width >= 44 && height >= 44, `${await word.textContent()}: ${width} x ${height}`);
    }
    return offered.getByRole('button').allTextContents();
  };

  // The room speaks of "stola" and "police".
  await page.getByRole('button', { name: 'Ispitaj' }).tap();
  assert.deepEqual(await words(), ['polica', 'sto']);
  await offered.getByRole('button', { name: 'sto' }).tap();
  const field = box.getByRole('textbox', { name: 'Sta da ispitam?' });
  assert.equal(await field.inputValue(), 'sto');
  assert.ok(await field.evaluate((input) => input === document.activeElement), 'the field keeps the keyboard');
  assert.equal(await settled(page), 'box', 'a word only fills the field');
  await box.getByRole('button', { name: 'OK' }).tap();
  await page.getByRole('alertdialog', { name: /^Veliki svechani sto/ }).getByRole('button', { name: 'OK' }).tap();
  assert.equal(await settled(page), 'idle');

  // The table named the dagger; nothing else here is to be taken yet.
  await page.getByRole('button', { name: 'Uzmi' }).tap();
  assert.deepEqual(await words(), ['bodez']);
  await offered.getByRole('button', { name: 'bodez' }).tap();
  await box.getByRole('button', { name: 'OK' }).tap();
  await page.getByRole('alertdialog', { name: 'Uzeo sam bodez!' }).getByRole('button', { name: 'OK' }).tap();
  assert.equal(await settled(page), 'idle');
  assert.deepEqual(problems, []);
  await page.context().close();
});

test('the start and a few moves on a phone on its side and on a tablet; turned, the phone keeps the game', async () => {
  for (const size of ['side', 'tablet']) {
    const { page, problems } = await open(browser, server.origin, '?seme=255&tezina=0&muzika=0', touch(screens[size]));
    await start(page, 'tap');
    for (const [command, room] of [['sever', 'Ispred kuce'], ['sever', 'Dvoriste'], ['jug', 'Ispred kuce'], ['jug', 'Pristaniste']]) {
      assert.equal(await playCommand(page, command, 'sr', 'tap'), 'idle', `${size}: ${command}`);
      assert.equal(await roomTitle(page), room, `${size}: ${command}`);
    }
    assert.deepEqual(problems, [], size);
    await page.context().close();
  }
  const { page, problems } = await open(browser, server.origin, '?seme=255&tezina=0&muzika=0', touch(screens.upright));
  await start(page, 'tap');
  for (const command of ['sever', 'sever', 'sever', 'zapad', 'uzmi bodez']) await playCommand(page, command, 'sr', 'tap');
  const game = () => page.evaluate(() => ({
    room: document.querySelector('#game .Label1').textContent,
    backpack: [...document.querySelectorAll('#game [role="option"]')].map((o) => o.textContent),
    composure: document.querySelector('#game [role="progressbar"]').getAttribute('aria-valuenow'),
  }));
  const before = await game();
  assert.deepEqual(before.backpack, ['bodez']);
  for (const size of ['side', 'upright', 'side']) {
    await resize(page, screens[size]);
    assert.deepEqual(await game(), before, `turned ${size}`);
  }
  assert.equal(await playCommand(page, 'istok', 'sr', 'tap'), 'idle');
  assert.equal(await roomTitle(page), 'Ulazni hol');
  assert.deepEqual(problems, []);
  await page.context().close();
});

test('"Savet" by taps on a phone: its box goes a grade further at each tap, the answer names the step to tap, and the game stays as it was', async () => {
  for (const language of languages) {
    const { page, problems } = await open(browser, server.origin, `?seme=255&tezina=0&muzika=0&jezik=${language}`, touch(screens.upright));
    const say = (text) => tr(language, text);
    await start(page, 'tap');
    const savet = page.getByRole('button', { name: say('Savet'), exact: true });
    const target = await savet.boundingBox();
    assert.ok(target.width >= 44 && target.height >= 44, `${language}: ${JSON.stringify(target)}`);
    const focusable = await page.evaluate(() => [...document.querySelectorAll('#game button, #game [role="listbox"]')].map((e) => e.dataset.control));
    assert.deepEqual(focusable.slice(-2), ['Savet', 'Opcije'], 'after the design\'s controls, the options last');
    const game = () => page.evaluate(() => ({
      room: document.querySelector('#game .Label1').textContent,
      composure: document.querySelector('#game [role="progressbar"]').getAttribute('aria-valuenow'),
      portrait: document.querySelector('#game .Image2 img').getAttribute('src'),
    }));
    const before = await game();
    const told = [];
    for (let tap = 0; tap < 3; ++tap) {
      await savet.tap();
      assert.equal(await settled(page), 'box');
      await page.getByRole('alertdialog').getByRole('button', { name: 'OK' }).tap();
      assert.equal(await settled(page), 'idle');
      told.push(...await takeMessages(page));
    }
    assert.deepEqual(told, [
      say('Mochvara ti ne nudi nishta. Ono shto trazhish mora da je u kuci.'),
      say('Idi na sever, kroz dvorishte, pravo kroz ulazna vrata kuce.'),
      say('Sledeci korak: pritisni "%1".').replace('%1', say('Sever')),
    ], language);
    assert.deepEqual(await game(), before, `${language}: a hint changes nothing`);
    await page.getByRole('button', { name: say('Sever'), exact: true }).tap();
    assert.equal(await settled(page), 'idle');
    assert.equal(await roomTitle(page), say('Ispred kuce'));
    assert.deepEqual(problems, [], language);
    await page.context().close();
  }
});

// The accessibility tree of a window, and the controls Tab goes through from the page's start.
async function heard(page) {
  const tree = await page.locator('body').ariaSnapshot();
  const order = [];
  await page.evaluate(() => document.activeElement?.blur());
  for (let i = 0; i < 16; ++i) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() => document.activeElement?.dataset.control ?? document.activeElement?.id));
  }
  return { tree, order };
}

test('a phone hears and tabs through the same controls, by the same names, in the same order as a desktop', async () => {
  const phone = await open(browser, server.origin, '?seme=255&muzika=0', touch(screens.upright));
  const desktop = await open(browser, server.origin, '?seme=255&muzika=0', { viewport: { width: 1280, height: 1024 } });
  assert.deepEqual(await heard(phone.page), await heard(desktop.page), 'the title');
  for (const { page } of [phone, desktop]) await start(page);
  assert.deepEqual(await heard(phone.page), await heard(desktop.page), 'the game screen');
  for (const { page } of [phone, desktop]) await page.context().close();
});

test('an input box stands above the on-screen keyboard, its field focused, and the keyboard\'s Go answers it', async () => {
  // The visual viewport as a phone's browser reports it with its keyboard up: the lower half of the screen taken.
  const { page, problems } = await open(browser, server.origin, '?seme=255&muzika=0', touch(screens.upright), () => {
    const real = window.visualViewport;
    const seen = new EventTarget();
    window.__keyboard = 0;
    for (const key of ['offsetLeft', 'offsetTop', 'pageLeft', 'pageTop', 'width', 'scale'])
      Object.defineProperty(seen, key, { get: () => real[key] });
    Object.defineProperty(seen, 'height', { get: () => real.height - window.__keyboard });
    Object.defineProperty(window, 'visualViewport', { value: seen });
  });
  await start(page, 'tap');
  await playCommand(page, 'sever', 'sr', 'tap');
  await page.getByRole('button', { name: 'Ispitaj' }).tap();
  const box = page.getByRole('dialog', { name: 'Sta da ispitam?' });
  const field = box.getByRole('textbox', { name: 'Sta da ispitam?' });
  await field.waitFor();
  assert.ok(await field.evaluate((input) => input === document.activeElement), 'the field is focused');
  for (const keyboard of [0, 420, 520]) {
    await page.evaluate((height) => { window.__keyboard = height; window.visualViewport.dispatchEvent(new Event('resize')); }, keyboard);
    const [r, above] = await box.evaluate((e) => [e.getBoundingClientRect().toJSON(), window.visualViewport.height]);
    assert.ok(r.top >= 0 && r.bottom <= above, `keyboard of ${keyboard} px: the box at ${r.top} to ${r.bottom}, the keyboard from ${above}`);
    const fieldBox = await field.boundingBox();
    assert.ok(fieldBox.y + fieldBox.height <= above, `keyboard of ${keyboard} px: the field under it`);
  }
  await page.keyboard.insertText('kapija');
  await field.press('Enter');
  await page.getByRole('alertdialog', { name: 'Zardjala kapija...' }).getByRole('button', { name: 'OK' }).tap();
  assert.equal(await settled(page), 'idle');
  assert.deepEqual(problems, []);
  await page.context().close();
});

test('the phone as a device: the notch respected, no tap zooms, the installed app without the browser\'s bars in either orientation, the music at the first tap', async () => {
  const { context, page, problems } = await open(browser, server.origin, '?seme=255', { ...touch(screens.upright), serviceWorkers: 'block' },
    () => {
      // The events inside whose handlers Web Audio was made or resumed: iOS allows it only inside a touch's own.
      window.__wokenIn = [];
      const Real = window.AudioContext;
      window.AudioContext = class extends Real {
        constructor(...options) {
          super(...options);
          window.__wokenIn.push(window.event?.type);
        }

        resume() {
          window.__wokenIn.push(window.event?.type);
          return super.resume();
        }
      };
    });
  const viewport = await page.locator('meta[name="viewport"]').getAttribute('content');
  assert.match(viewport, /viewport-fit=cover/);
  const manifest = JSON.parse(readFileSync(`${siteDir}/manifest.webmanifest`, 'utf8'));
  assert.ok(['fullscreen', 'standalone'].includes(manifest.display), manifest.display);
  assert.ok(!manifest.orientation || manifest.orientation === 'any', manifest.orientation);
  // Every target's taps are presses only: none may zoom.
  const zooming = await page.evaluate(() => [...document.querySelectorAll('button, input, select, a, [role="listbox"]')].filter((e) => {
    for (let at = e; at; at = at.parentElement) if (['manipulation', 'none'].includes(getComputedStyle(at).touchAction)) return false;
    return true;
  }).map((e) => e.dataset.control ?? e.id));
  assert.deepEqual(zooming, []);

  const fetched = [];
  context.on('request', (r) => fetched.push(new URL(r.url()).pathname));
  await page.getByRole('slider').tap();
  await page.waitForFunction(() => window.__wokenIn.length > 0);
  assert.deepEqual(await page.evaluate(() => window.__wokenIn), ['touchend'], 'Web Audio woken inside the touch\'s end');
  await page.waitForLoadState('networkidle');
  assert.deepEqual(fetched.filter((path) => path.endsWith('.mp3')).map(unhashed), ['/klavir.mp3'], 'the title music at the first tap');
  assert.deepEqual(problems.filter((p) => !p.includes('blocked by Playwright')), []);
  await context.close();
});

// The story's frame on a phone held upright clips its own text: the story
// has faded out before the frame's foot, so no line is left cut off at the
// edge just above the invitation, as if running on beneath it. Looked at in
// the screenshot, as the story rises, step after step.
test('on a phone held upright the story is gone before its frame\'s foot, above the invitation', async () => {
  for (const size of ['upright', 'small']) {
    const { page, problems } = await open(browser, server.origin, '?muzika=0&jezik=sr', touch(screens[size]));
    const story = page.locator('#title [data-part="Story"]');
    for (let step = 0; step < 6; ++step) {
      const top = await story.evaluate((e) => e.style.top);
      await page.waitForFunction((t) => document.querySelector('#title [data-part="Story"]').style.top !== t, top);
      const strip = await page.evaluate(() => {
        const frame = document.querySelector('#title .frame').getBoundingClientRect();
        const invitation = document.querySelector('#title [data-part="Invitation"]').getBoundingClientRect();
        return { x: frame.left, y: frame.bottom - 8, width: frame.width, height: invitation.top - frame.bottom + 8 };
      });
      assert.ok(strip.height > 8, `${size}: the invitation ${strip.height - 8} px below the frame`);
      const shot = pixelsOf(await page.screenshot({ clip: strip }));
      let lit = 0;
      for (let y = 0; y < shot.height; ++y) {
        for (let x = 0; x < shot.width; ++x) {
          const [r, g, b] = shot.at(x, y);
          if (r > 24 && g > 24 && b < r / 2) ++lit;  // the story's yellow, however faint
        }
      }
      assert.equal(lit, 0, `${size}, step ${step}: the story's pixels at the frame's foot`);
    }
    assert.deepEqual(problems, [], size);
    await page.context().close();
  }
});
