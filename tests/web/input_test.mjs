// The game by keyboard alone, and the two ways the game screen holds input:
// an open box takes no click, and a press during a waited sound is carried
// out after it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch, open, serve, settled, start, unhashed } from './harness.mjs';

let server;
let browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { server?.stop(); await browser?.close(); });

const roomTitle = (page) => page.locator('#game .Label1').textContent();
const focused = (page) => page.evaluate(() => document.activeElement?.textContent);

// Tabs (or Shift+Tabs) to the button of that caption; the design's tab order has twelve stops.
async function tabTo(page, caption, key = 'Tab') {
  for (let i = 0; i < 14; ++i) {
    if (await focused(page) === caption) return;
    await page.keyboard.press(key);
  }
  assert.fail(`no ${caption} within the tab order (at ${await focused(page)})`);
}

test('keyboard only: START, a move, and "Ispitaj" with its prompt, its offered word and answer', async () => {
  const { page, problems } = await open(browser, server.origin, '?seme=255&muzika=0');
  assert.equal(await focused(page), 'START');
  await page.keyboard.press('Enter');
  for (let i = 0; i < 2; ++i) {
    await page.getByRole('alertdialog').waitFor();
    await page.keyboard.press('Enter');
  }
  assert.equal(await settled(page), 'idle');
  assert.equal(await roomTitle(page), 'Pristaniste');

  await tabTo(page, 'Sever');
  await page.keyboard.press('Enter');
  assert.equal(await settled(page), 'idle');
  assert.equal(await roomTitle(page), 'Ispred kuce');

  await tabTo(page, 'Ispitaj', 'Shift+Tab');
  await page.keyboard.press('Enter');
  const asked = page.getByRole('dialog', { name: 'Sta da ispitam?' });
  await asked.getByRole('textbox', { name: 'Sta da ispitam?' }).waitFor();
  await page.keyboard.type('kapija');
  await page.keyboard.press('Enter');
  await page.getByRole('alertdialog', { name: 'Zardjala kapija...' }).waitFor();
  await page.keyboard.press('Enter');
  assert.equal(await settled(page), 'idle');
  assert.equal(await focused(page), 'Ispitaj', 'the focus is given back');

  // The word the gate showed, next after the field: Enter on it fills the field, the next Enter answers.
  await page.keyboard.press('Enter');
  await asked.waitFor();
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'kapija');
  await page.keyboard.press('Enter');
  assert.equal(await asked.getByRole('textbox').inputValue(), 'kapija');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'box-input');
  assert.equal(await settled(page), 'box', 'a word only fills the field');
  await page.keyboard.press('Enter');
  await page.getByRole('alertdialog', { name: 'Zardjala kapija...' }).waitFor();
  await page.keyboard.press('Enter');
  assert.equal(await settled(page), 'idle');

  // Escape cancels the input box: an empty word, which finds nothing.
  await page.keyboard.press('Enter');
  await asked.waitFor();
  await page.keyboard.press('Escape');
  await page.getByRole('alertdialog', { name: 'Nishta nisam nashao' }).waitFor();
  await page.keyboard.press('Enter');
  assert.equal(await settled(page), 'idle');
  assert.equal(await focused(page), 'Ispitaj');
  assert.deepEqual(problems, []);
  await page.context().close();
});

test('after a move by keyboard the focus stays on it, or goes on to the next open move where its way has closed', async () => {
  const { page, problems } = await open(browser, server.origin, '?seme=255&muzika=0');
  await start(page);
  // [the move pressed, the room it leads to, the button focused then]
  const cases = [
    ['Sever', 'Ispred kuce', 'Sever'],
    ['Sever', 'Dvoriste', 'Sever'],
    // The door slams behind the hero: a box, then the hall, whose way north is open.
    ['Sever', 'Ulazni hol', 'Sever'],
    // The dining room's one way out is east, next after west in the tab order's round.
    ['Zapad', 'Trpezarija', 'Istok'],
    ['Istok', 'Ulazni hol', 'Istok'],
    // The bathroom's one way is west: south comes first after east, but is closed.
    ['Istok', 'Kupatilo', 'Zapad'],
  ];
  for (const [move, room, focus] of cases) {
    await page.getByRole('button', { name: move }).focus();
    await page.keyboard.press('Enter');
    while (await settled(page) === 'box') await page.keyboard.press('Enter');
    assert.equal(await roomTitle(page), room, move);
    assert.equal(await focused(page), focus, `${move} to ${room}`);
  }
  assert.deepEqual(problems, []);
  await page.context().close();
});

test('touch only, on a tablet: START, a move, and "Ispitaj" whose box brings up the keyboard', async () => {
  const { page, problems } = await open(browser, server.origin, '?seme=255&muzika=0',
    { hasTouch: true, isMobile: true, viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2 });
  await page.getByRole('button', { name: 'START' }).tap();
  for (let i = 0; i < 2; ++i) await page.getByRole('alertdialog').getByRole('button', { name: 'OK' }).tap();
  assert.equal(await settled(page), 'idle');
  await page.getByRole('button', { name: 'Sever' }).tap();
  assert.equal(await settled(page), 'idle');
  assert.equal(await roomTitle(page), 'Ispred kuce');

  await page.getByRole('button', { name: 'Ispitaj' }).tap();
  const word = page.getByRole('dialog').getByRole('textbox', { name: 'Sta da ispitam?' });
  await word.waitFor();
  // A focused text field is what brings up the on-screen keyboard.
  assert.ok(await word.evaluate((input) => input === document.activeElement && input.type === 'text'));
  await page.keyboard.insertText('kapija');
  await page.getByRole('dialog').getByRole('button', { name: 'OK' }).tap();
  await page.getByRole('alertdialog', { name: 'Zardjala kapija...' }).getByRole('button', { name: 'OK' }).tap();
  assert.equal(await settled(page), 'idle');
  assert.deepEqual(problems, []);
  await page.context().close();
});

test('an open box takes no click', async () => {
  const { page } = await open(browser, server.origin, '?seme=255&muzika=0');
  await start(page);
  const north = await page.getByRole('button', { name: 'Sever' }).boundingBox();
  await page.getByRole('button', { name: 'Ispitaj' }).click();
  await page.getByRole('dialog').waitFor();
  await page.mouse.click(north.x + north.width / 2, north.y + north.height / 2);
  assert.equal(await page.getByRole('dialog').count(), 1, 'the box is still open');
  await page.getByRole('dialog').getByRole('button', { name: 'Odustani' }).click();
  await page.getByRole('alertdialog').getByRole('button', { name: 'OK' }).click();
  assert.equal(await settled(page), 'idle');
  assert.equal(await roomTitle(page), 'Pristaniste');
  await page.context().close();
});

test('a press during a scare is carried out after it', async () => {
  const { page } = await open(browser, server.origin, '?seme=255&muzika=0');
  await start(page);
  for (const way of ['Sever', 'Sever']) {
    await page.getByRole('button', { name: way }).click();
    await settled(page);
  }
  assert.equal(await roomTitle(page), 'Dvoriste');
  // The front door's slam is waited on before its box: "Zapad" pressed then waits for the hall.
  await page.getByRole('button', { name: 'Sever' }).click();
  await page.locator('#game[aria-busy="true"]').waitFor();
  assert.equal(await page.locator('#box[open]').count(), 0, 'a sound, not a box, holds the game');
  await page.getByRole('button', { name: 'Zapad' }).click();
  await page.getByRole('alertdialog').getByRole('button', { name: 'OK' }).click();
  assert.equal(await settled(page), 'idle');
  assert.equal(await roomTitle(page), 'Trpezarija');
  await page.context().close();
});

test('typed words of any length and content are only words that find nothing', async () => {
  const { page, problems } = await open(browser, server.origin, '?seme=255&muzika=0');
  await start(page);
  for (const word of ['x'.repeat(100000), 'ćžš 🙂 <b>&amp;</b>', 'a\u0000b', '%s%n\\']) {
    await page.getByRole('button', { name: 'Ispitaj' }).click();
    await page.getByRole('dialog').getByRole('textbox').fill(word);
    await page.getByRole('dialog').getByRole('textbox').press('Enter');
    await page.getByRole('alertdialog', { name: 'Nishta nisam nashao' }).getByRole('button', { name: 'OK' }).click();
    assert.equal(await settled(page), 'idle', word.slice(0, 20));
  }
  assert.equal(await roomTitle(page), 'Pristaniste');
  assert.deepEqual(problems, []);
  await page.context().close();
});

test('KRAJ goes back to the title, whose START begins a new game at the pier', async () => {
  const { page, problems } = await open(browser, server.origin, '?seme=255&muzika=0');
  await start(page);
  await page.getByRole('button', { name: 'Sever' }).click();
  assert.equal(await settled(page), 'idle');
  await page.getByRole('button', { name: 'KRAJ' }).click();
  await page.locator('#title:not([hidden])').waitFor();
  assert.equal(await focused(page), 'START');
  await start(page);
  assert.equal(await roomTitle(page), 'Pristaniste');
  assert.deepEqual(problems, []);
  await page.context().close();
});

test('the query presets the difficulty and the music switch, and only with values they can take', async () => {
  // [query, the slider, the switch "Iskljuci muziku"]
  const cases = [['', '0', false], ['?tezina=7&muzika=0', '7', true], ['?tezina=11&muzika=1', '0', false], ['?tezina=-1&muzika=da', '0', false]];
  for (const [query, difficulty, musicOff] of cases) {
    const { page } = await open(browser, server.origin, query);
    assert.equal(await page.getByRole('slider', { name: 'Tezina igre' }).inputValue(), difficulty, query);
    assert.equal(await page.getByRole('checkbox', { name: 'Iskljuci muziku' }).isChecked(), musicOff, query);
    await page.context().close();
  }
});

test('without Web Audio the game goes on silently through its waited sounds', async () => {
  const { page, problems } = await open(browser, server.origin, '?seme=255&muzika=0', {}, () => {
    delete window.AudioContext;
    delete window.webkitAudioContext;
  });
  await start(page);
  for (const way of ['Sever', 'Sever', 'Sever']) {
    await page.getByRole('button', { name: way }).click();
    if (await settled(page) === 'box') await page.getByRole('alertdialog').getByRole('button', { name: 'OK' }).click();
    assert.equal(await settled(page), 'idle');
  }
  assert.equal(await roomTitle(page), 'Ulazni hol');
  assert.deepEqual(problems, []);
  await page.context().close();
});

test('IZLAZ ends on a closing screen, from which a reload starts anew', async () => {
  const { page, problems } = await open(browser, server.origin);
  await page.getByRole('button', { name: 'IZLAZ' }).click();
  const again = page.getByRole('link', { name: 'Nova igra' });
  await again.waitFor();
  assert.equal(await focused(page), 'Nova igra');
  assert.equal(await page.locator('#title:not([hidden]), #game:not([hidden])').count(), 0);
  await again.click();
  await page.getByRole('button', { name: 'START' }).waitFor();
  assert.deepEqual(problems, []);
  await page.context().close();
});

test('without a seed, or with one that is not a whole number of 64 bits, the ambient timer ticks by the clock; with a seed only after a press', async () => {
  // [the query, whether the portrait moves on its own]
  const queries = [
    ['?muzika=0', true],
    ['?seme=abc&muzika=0', true],
    ['?seme=&muzika=0', true],
    ['?seme=2.5&muzika=0', true],
    ['?seme=18446744073709551616&muzika=0', true],
    ['?seme=255&muzika=0', false],
    ['?seme=18446744073709551615&muzika=0', false],
  ];
  for (const [query, live] of queries) {
    const { page, problems } = await open(browser, server.origin, query);
    await page.clock.install();
    await start(page);
    const portrait = page.locator('#game .Image2 img');
    assert.equal(unhashed(await portrait.getAttribute('src')), 'dizajn/Image2.gif', query);
    await portrait.evaluate((img) => {
      window.__portraits = [];
      new MutationObserver(() => window.__portraits.push(img.getAttribute('src'))).observe(img, { attributeFilter: ['src'] });
    });
    // Six seconds by the page's clock, at once.
    await page.clock.runFor(6000);
    const shown = await page.evaluate(() => window.__portraits);
    // Four ticks by the clock, unless the first draws a scare: its scream
    // is waited on in real time, and the ticks meanwhile are dropped.
    const ticked = shown.length >= 2 || (shown.length === 1 && /^resursi\/strah\./.test(shown[0]));
    if (live) assert.ok(ticked && shown.every((src) => /^resursi\/(lurak\d|strah)\.[0-9a-f]{12}\.gif$/.test(src)), `${query}: ${shown}`);
    else assert.deepEqual(shown, [], query);
    assert.deepEqual(problems, [], query);
    await page.context().close();
  }
});
