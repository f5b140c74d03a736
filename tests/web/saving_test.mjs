// The night kept in the browser: a game broken off by a reload or a tab the
// browser discards continues with "Nastavi" where it stood and plays on as
// the unbroken game does; the saved game goes out as a file and comes in
// through one elsewhere; a save that cannot be read, a file that is no
// game and a storage that keeps nothing are each told once.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { after, before, test } from 'node:test';
import { launch, open, recordMessages, serve, settled, siteDir, siteName, start, takeMessages, told as toldIn, tr } from './harness.mjs';
import { playCommand, readTranscript } from './transcript.mjs';

let server;
let browser;
let dir;
before(async () => { server = await serve(); browser = await launch(); dir = mkdtempSync(`${tmpdir()}/mrkodol-saving-`); });
after(async () => { server?.stop(); await browser?.close(); rmSync(dir, { recursive: true, force: true }); });

const query = '?seme=255&tezina=0&muzika=0';
const desktop = { viewport: { width: 1280, height: 1024 } };
const walkthrough = readTranscript('walkthrough');
const design = JSON.parse(readFileSync(`${siteDir}/${siteName('design.json')}`, 'utf8'));
const resume = (page) => page.getByRole('button', { name: 'Nastavi' });
const story = design.titleScreen.controls.find((control) => control.part === 'Story').name;
// The message box open now, by what it says.
const told = (page) => page.locator('#box[open] #box-text').textContent();

// The walkthrough's commands from `from` to `to`, each with the messages the transcript has.
async function play(page, from, to) {
  for (const [n, { command, messages }] of walkthrough.slice(from, to).entries()) {
    assert.equal(await playCommand(page, command), 'idle', command);
    assert.deepEqual(await takeMessages(page), messages, `command ${from + n + 1}: ${command}`);
  }
}

// "Nastavi" by a click or, where the focus is on it, by Enter: the game
// screen where the game stood. The portrait shown again as it stood is no
// new scare, which the record would take it for.
async function resumeBy(page, key = false) {
  if (key) await page.keyboard.press('Enter');
  else await resume(page).click();
  await page.locator('#game[aria-busy="false"]').waitFor();
  await takeMessages(page);
}

// What the game screen shows of where the game stands.
const standing = (page) => page.evaluate(() => ({
  room: document.querySelector('#game .Label1').textContent,
  composure: document.querySelector('#game [role="progressbar"]').getAttribute('aria-valuenow'),
  backpack: [...document.querySelectorAll('#game [role="option"]')].map((o) => `${o.textContent}${o.ariaSelected === 'true' ? '*' : ''}`),
}));

// The title's controls where they are, and the names of the `count` controls Tab reaches from START, in order.
async function title(page, count) {
  const boxes = await page.locator('#title [data-control]:not([hidden])').evaluateAll((elements) =>
    Object.fromEntries(elements.map((e) => [e.dataset.control, JSON.stringify(e.getBoundingClientRect())])));
  await page.getByRole('button', { name: 'START' }).focus();
  const tabs = [];
  for (let i = 0; i < count; ++i) {
    tabs.push(await page.evaluate(() => document.activeElement.dataset.control ?? document.activeElement.id));
    await page.keyboard.press('Tab');
  }
  return { boxes, tabs };
}

test('a game broken off by a reload or a discarded tab continues with "Nastavi" where it stood, and plays on', async () => {
  const persistAsked = () => {
    window.__persistAsked = 0;
    const persist = navigator.storage.persist.bind(navigator.storage);
    navigator.storage.persist = () => { ++window.__persistAsked; return persist(); };
  };
  const { context, page, problems } = await open(browser, server.origin, query, desktop, persistAsked);
  // Nothing saved: no "Nastavi", nothing to export.
  const designTabs = design.titleScreen.tabOrder.filter((name) => name !== 'Nastavi');
  const freshTabs = [...designTabs, 'import', 'language', 'fullscreen'];
  const fresh = await title(page, freshTabs.length);
  assert.deepEqual(fresh.tabs, freshTabs);
  await start(page);
  await play(page, 0, 9);
  const stood = await standing(page);
  assert.equal(await page.evaluate(() => window.__persistAsked), 1);

  await page.reload();
  await page.getByRole('button', { name: 'START' }).waitFor();
  const offeredTabs = [...design.titleScreen.tabOrder, 'export', 'import', 'language', 'fullscreen'];
  const offered = await title(page, offeredTabs.length);
  assert.deepEqual(offered.tabs, offeredTabs);
  // The story scrolls on its own.
  const still = ({ boxes }) => Object.fromEntries(Object.entries(boxes).filter(([name]) => !['Nastavi', story].includes(name)));
  assert.deepEqual(still(offered), still(fresh), 'no control of the design moved');
  await resumeBy(page);
  assert.deepEqual(await standing(page), stood);
  await play(page, 9, 13);  // on to the first scare, by the random source as it stood

  // A line picked, and the tab sent to the background (headless Chromium
  // hides no tab: the page is told as a browser tells it), where the
  // browser discards it, with no pagehide.
  await page.getByRole('option', { name: 'prsten' }).click();
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  const picked = await standing(page);
  assert.equal(picked.composure, '19');
  const crashed = page.waitForEvent('crash');
  (await context.newCDPSession(page)).send('Page.crash').catch(() => {});
  await crashed;
  const other = await context.newPage();
  await other.addInitScript(recordMessages, toldIn);
  await other.goto(`${server.origin}/${query}`);
  await resumeBy(other);
  assert.deepEqual(await standing(other), picked);
  await play(other, 13, 16);
  assert.deepEqual(problems.filter((p) => !p.includes('crash')), []);
  await context.close();
});

test('the saved game exported as a file continues in a fresh browser; a file that is no game is refused and changes nothing', async () => {
  const first = await open(browser, server.origin, query, desktop);
  await start(first.page);
  await play(first.page, 0, 6);
  const stood = await standing(first.page);
  await first.page.reload();
  const downloading = first.page.waitForEvent('download');
  await first.page.getByRole('button', { name: 'Izvezi igru' }).click();
  const download = await downloading;
  const file = `${dir}/${download.suggestedFilename()}`;
  await download.saveAs(file);
  assert.equal(download.suggestedFilename(), 'mrkodol-sachuvana-igra.txt');
  assert.equal(readFileSync(file, 'utf8'), await first.page.evaluate(() => localStorage.getItem('mrkodol.igra')));
  // Neither Nastavi nor the corner's controls cover any other of the title.
  const covered = await first.page.evaluate(() => {
    const ours = [...document.querySelectorAll('#title [data-control="Nastavi"], #saved-file > button')];
    const meets = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    return ours.flatMap((e) => [...document.querySelectorAll('#title [data-control], #corner > :not(.offscreen), #saved-file > button')]
      .filter((o) => o !== e && !o.contains(e) && meets(o.getBoundingClientRect(), e.getBoundingClientRect()))
      .map((o) => `${e.id || e.dataset.control} over ${o.id || o.dataset.control}`));
  });
  assert.deepEqual(covered, []);
  assert.deepEqual(first.problems, []);
  await first.context.close();

  const { page, problems } = await open(browser, server.origin, query, desktop);
  const bringIn = async (path) => {
    const choosing = page.waitForEvent('filechooser');
    await page.getByRole('button', { name: 'Uvezi igru' }).click();
    await (await choosing).setFiles(path);
  };
  const bytes = readFileSync(file, 'utf8');
  writeFileSync(`${dir}/cut.txt`, bytes.slice(0, bytes.length / 2));
  await bringIn(`${dir}/cut.txt`);
  await page.getByRole('alertdialog').getByRole('button', { name: 'OK' }).click();
  assert.deepEqual(await takeMessages(page), ['Fajl ne mozhe da se uveze: zapis je prekinut. Nishta nije promenjeno.']);
  assert.equal(await resume(page).isVisible(), false);
  assert.equal(await page.evaluate(() => localStorage.getItem('mrkodol.igra')), null);

  await bringIn(file);
  await page.waitForFunction(() => document.activeElement?.dataset.control === 'Nastavi');
  await resumeBy(page, true);
  assert.deepEqual(await standing(page), stood);
  await play(page, 6, 9);
  assert.deepEqual(problems, []);
  await page.context().close();
});

test('a stored save that cannot be read is told once in the player\'s language, kept aside, and a new game offered', async () => {
  const bad = 'mrkodol-save 1\nnot a game\n';
  const { page, problems } = await open(browser, server.origin, '?seme=255&muzika=0&jezik=en', {},
    new Function(`if (!sessionStorage.getItem('seeded')) { sessionStorage.setItem('seeded', 1); localStorage.setItem('mrkodol.igra', ${JSON.stringify(bad)}); }`));
  const notice = tr('en', 'Sachuvana igra ne mozhe da se prochita: %1. Ostavljena je sa strane; mozhesh da pochnesh novu igru.');
  assert.equal(await told(page), notice.replace('%1', tr('en', 'zapis je prekinut')));
  await page.getByRole('alertdialog').getByRole('button', { name: tr('en', 'OK') }).click();
  assert.equal(await page.evaluate(() => document.activeElement.dataset.control), design.titleScreen.tabOrder[0]);
  assert.equal(await page.getByRole('button', { name: tr('en', 'Nastavi') }).count(), 0);
  const kept = await page.evaluate(() => Object.entries(localStorage).filter(([key]) => key.startsWith('mrkodol.igra')));
  assert.equal(kept.length, 1);
  assert.match(kept[0][0], /^mrkodol\.igra\.nechitljiva\./);
  assert.equal(kept[0][1], bad);
  await page.reload();
  // The page shows "Ceo ekran" in the same task in which it then looks for
  // the saved game and opens any notice: once the button shows, so would a box.
  await page.locator('#fullscreen').waitFor();
  assert.equal(await page.locator('#box[open]').count(), 0, 'told once');
  assert.deepEqual(problems, []);
  await page.context().close();
});

// [what the storage does, how the page meets it, why the game says it cannot save]
const refusing = [
  ['full', () => { Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); }; },
   'nema mesta za chuvanje'],
  ['blocked', () => { Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('blocked', 'SecurityError'); } }); },
   'nema dozvole za chuvanje'],
];

for (const [what, storage, why] of refusing) {
  test(`a storage ${what}: the game plays on and says once that it cannot save`, async () => {
    const { page, problems } = await open(browser, server.origin, query, {}, storage);
    await start(page);
    const messages = [];
    for (const { command, messages: expected } of walkthrough.slice(0, 5)) {
      assert.equal(await playCommand(page, command), 'idle', command);
      messages.push(...(await takeMessages(page)).filter((m) => !expected.includes(m)));
    }
    assert.deepEqual(messages, [`Igra ne mozhe da se sachuva: ${why}. Igra ide dalje bez chuvanja.`]);
    assert.equal(await settled(page), 'idle');
    assert.deepEqual(problems, []);
    await page.context().close();
  });
}

// The player's options by the keyboard alone: "Opcije" after the title's
// own controls, its dialog's every control named and reached by Tab, OK
// keeping them in the storage as the core writes them, the focus back on
// "Opcije"; after a reload they stand as kept, and Escape changes nothing.
test('the options by the keyboard: set, kept in the storage, found so after a reload', async () => {
  const { page, problems } = await open(browser, server.origin, query, desktop);
  const dialog = page.getByRole('dialog', { name: 'Opcije' });
  const slider = (name) => dialog.getByRole('slider', { name });
  const check = (name) => dialog.getByRole('checkbox', { name });
  const focusedControl = () => page.evaluate(() => document.activeElement.dataset.control ?? (document.activeElement.name || document.activeElement.id));
  const tabs = design.titleScreen.tabOrder;
  const before = tabs[tabs.indexOf('Opcije') - 1];
  const openByKeyboard = async () => {
    await page.locator(`#title [data-control="${before}"]`).focus();
    await page.keyboard.press('Tab');
    assert.equal(await focusedControl(), 'Opcije');
    await page.keyboard.press('Enter');
    await dialog.waitFor();
  };

  await openByKeyboard();
  const order = ['musicVolume', 'effectsVolume', 'captions', 'calmerScares', 'stillText', 'textSize', 'options-ok', 'options-cancel'];
  for (const [n, name] of order.entries()) {
    if (n) await page.keyboard.press('Tab');
    assert.equal(await focusedControl(), name);
  }
  for (let i = 0; i < 6; ++i) await page.keyboard.press('Shift+Tab');
  assert.equal(await focusedControl(), 'effectsVolume');
  for (let i = 0; i < 5; ++i) await page.keyboard.press('PageDown');
  assert.equal(await slider('Glasnoca efekata').getAttribute('aria-valuetext'), '50 %');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Space');
  assert.equal(await check('Titlovi zvukova').isChecked(), false);
  for (let i = 0; i < 4; ++i) await page.keyboard.press('Tab');
  await page.keyboard.press('Enter');
  await dialog.waitFor({ state: 'hidden' });
  assert.equal(await focusedControl(), 'Opcije');
  const kept = await page.evaluate(() => localStorage.getItem('mrkodol.opcije'));
  assert.match(kept, /^mrkodol-opcije 1\n/);
  assert.match(kept, /^effectsVolume 50$/m);
  assert.match(kept, /^captions 0$/m);

  await page.reload();
  await page.getByRole('button', { name: 'START' }).waitFor();
  await openByKeyboard();
  assert.equal(await slider('Glasnoca efekata').inputValue(), '50');
  assert.equal(await slider('Glasnoca muzike').inputValue(), '100');
  assert.equal(await check('Titlovi zvukova').isChecked(), false);
  await page.keyboard.press('Home');
  await page.keyboard.press('Escape');
  await dialog.waitFor({ state: 'hidden' });
  assert.equal(await page.evaluate(() => localStorage.getItem('mrkodol.opcije')), kept, 'Escape changes nothing');
  assert.deepEqual(problems, []);
  await page.context().close();
});
