// What a screen reader's user meets: the rooms told in the live region by
// the same rule as with Orca, with what their pictures show, which is also
// the pictures' alt; a sound's caption shown and told, the backpack as a
// listbox moved by the arrow keys, and no serious or critical finding of
// axe-core on the title, the game screen and an open box.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { axeSource, launch, open, serve, start } from './harness.mjs';
import { playCommand } from './transcript.mjs';

let server;
let browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { server?.stop(); await browser?.close(); });

const told = (page) => page.evaluate(() => window.__announced.splice(0));
const alt = (page, where) => page.locator(`${where} img.picture`).getAttribute('alt');
// The live region is refilled in the animation frame after the screen
// changed; a frame asked for once the game is at rest comes after that one.
const nextFrame = (page) => page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));

test('a room is told once as it comes into view, again on "Pogledaj okolo", never for a refresh that changes nothing', async () => {
  const { page } = await open(browser, server.origin, '?seme=255&muzika=0');
  assert.match(await alt(page, '#title'), /^Velika mrachna kuca sa kulom/);
  await start(page);
  await page.waitForFunction(() => window.__announced.length > 0);
  const pier = await told(page);
  assert.equal(pier.length, 1);
  assert.match(pier[0], /^Pristaniste\. Nalazim se na pristanistu/);
  // The picture's words are its alt, told after the room's own.
  const pierPicture = await alt(page, '#game');
  assert.match(pierPicture, /^Truli drveni mol/);
  assert.ok(pier[0].endsWith(`. ${pierPicture}`), pier[0]);

  // [the command, what is told after it]
  const cases = [
    ['ispitaj kapija', []],
    ['uzmi nishta', []],
    ['pogledaj', pier],
    ['sever', ['Ispred kuce. Naisao sam na nekakvo imanje.*']],
    ['jug', pier],
  ];
  for (const [command, expected] of cases) {
    await playCommand(page, command);
    await nextFrame(page);
    const now = await told(page);
    assert.equal(now.length, expected.length, `${command}: ${now.join(' | ')}`);
    expected.forEach((text, i) => assert.ok(text.endsWith('*') ? now[i].startsWith(text.slice(0, -1)) : now[i] === text, `${command}: ${now[i]}`));
    if (now.length) assert.ok(now[0].endsWith(`. ${await alt(page, '#game')}`), `${command}: ${now[0]}`);
  }
  await page.context().close();
});

test('the composure is told when a scare has lowered it', async () => {
  const { page } = await open(browser, server.origin, '?seme=255&tezina=0&muzika=0');
  await start(page);
  // The walkthrough's first scare of the ambient timer comes after "uzmi shibice".
  const commands = ['sever', 'sever', 'sever', 'zapad', 'uzmi bodez', 'istok', 'istok', 'uzmi chep', 'uzmi prsten',
                    'zapad', 'gore', 'zapad', 'uzmi shibice'];
  for (const command of commands) await playCommand(page, command);
  await nextFrame(page);
  const all = await told(page);
  // The scare's refresh leaves the hero in the room already told: only the composure is news.
  assert.deepEqual(all.filter((t) => t.includes('Prisebnost')), ['Prisebnost 19 od 20']);
  await page.context().close();
});

// MRKODOL_SCREENSHOTS=DIR keeps what the caption looked like.
test('a sound\'s caption lies over the foot of the room\'s picture while it plays, and the live region tells it', async () => {
  const { page } = await open(browser, server.origin, '?seme=255&muzika=0', { viewport: { width: 950, height: 768 } });
  await start(page);
  for (const command of ['sever', 'sever']) await playCommand(page, command);
  await told(page);
  const line = page.locator('#game .caption');
  const door = playCommand(page, 'sever');
  await line.waitFor();
  const shown = await line.evaluate((caption) => {
    const words = caption.firstChild;
    const box = (e) => e.getBoundingClientRect();
    const at = box(words);
    const overlaps = (r) => r.width > 0 && r.left < at.right && at.left < r.right && r.top < at.bottom && at.top < r.bottom;
    const picture = box(document.querySelector('#game [data-part="RoomPicture"]'));
    return {
      text: words.textContent,
      inside: at.left >= picture.left && at.right <= picture.right && at.top >= picture.top && at.bottom <= picture.bottom,
      covers: [...document.querySelectorAll('#game [data-control]')]
        .filter((c) => c !== caption && !['RoomPicture', 'Monster'].includes(c.dataset.part) && overlaps(box(c)))
        .map((c) => c.dataset.control),
      size: parseFloat(getComputedStyle(words).fontSize),
      roomText: parseFloat(getComputedStyle(document.querySelector('#game [data-part="RoomDescription"]')).fontSize),
      background: getComputedStyle(words).backgroundColor,
    };
  });
  if (process.env.MRKODOL_SCREENSHOTS) await page.screenshot({ path: `${process.env.MRKODOL_SCREENSHOTS}/caption.png` });
  assert.deepEqual(shown, { ...shown, text: '[velika vrata zashkripashe]', inside: true, covers: [], background: 'rgb(0, 0, 0)' });
  assert.ok(shown.size >= shown.roomText, `${shown.size} < ${shown.roomText}`);
  assert.equal(await door, 'idle');
  assert.equal(await line.isHidden(), true, 'gone with its sound');
  await page.waitForFunction(() => window.__announced.length >= 3);
  const now = await told(page);
  assert.deepEqual(now.slice(0, 2), ['[velika vrata zashkripashe]', 'Neshto te je preplashilo do srzi! [vrata se uz tresak zalupishe]']);
  assert.equal(now.length, 3, now.join(' | '));
  assert.match(now[2], /^Ulazni hol\. /);
  await page.context().close();
});

test('the backpack is a listbox "Ranac" whose options the arrow keys select', async () => {
  const { page } = await open(browser, server.origin, '?seme=255&muzika=0');
  await start(page);
  for (const command of ['sever', 'sever', 'sever', 'zapad', 'uzmi bodez', 'istok', 'istok', 'uzmi chep', 'uzmi prsten'])
    assert.equal(await playCommand(page, command), 'idle', command);
  const ranac = page.getByRole('listbox', { name: 'Ranac' });
  assert.deepEqual(await ranac.getByRole('option').allTextContents(), ['bodez', 'prsten']);
  const selected = () => ranac.getByRole('option', { selected: true }).allTextContents();
  await ranac.focus();
  assert.deepEqual(await selected(), ['bodez']);
  for (const [key, line] of [['ArrowDown', 'prsten'], ['ArrowDown', 'prsten'], ['ArrowUp', 'bodez'], ['ArrowUp', 'bodez'], ['End', 'prsten'], ['Home', 'bodez']]) {
    await page.keyboard.press(key);
    assert.deepEqual(await selected(), [line], key);
  }
  await page.context().close();
});

test('axe-core finds nothing serious on the title, the game screen and an open box', async () => {
  const { page } = await open(browser, server.origin, '?seme=255&muzika=0', { bypassCSP: true });
  await page.addScriptTag({ content: axeSource });
  const scan = async (where) => {
    const { violations } = await page.evaluate(() => window.axe.run(document));
    const serious = violations.filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    assert.deepEqual(serious, [], where);
  };
  await scan('the title');
  await start(page);
  await scan('the game screen');
  await page.getByRole('button', { name: 'Ispitaj' }).click();
  await page.getByRole('dialog').waitFor();
  await scan('the input box');
  await page.context().close();
});
