// Reads a terminal transcript (tests/terminal/games/*.transcript) as the
// commands typed in the game and, for each, the messages that followed:
// every paragraph that is not a room (a room's paragraph tells its exits),
// but the sounds' captions, in brackets, which the page shows only while
// their sounds play.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { gameState, settled, siteDir, siteName, sourceDir, tr } from './harness.mjs';

// `language`: the transcript's, as its .args file's --jezik gives it.
export function readTranscript(name, language = 'sr') {
  const text = readFileSync(`${sourceDir}/tests/terminal/games/${name}.transcript`, 'utf8');
  const [, game] = text.split(`${tr(language, 'Upishi pomoc za spisak komandi.')}\n`);
  const exits = tr(language, 'Izlazi: ');
  return game.split(/^> /m).slice(1).map((segment) => {
    const [command, ...rest] = segment.split('\n');
    const messages = rest.join('\n').split(/\n\n+/)
      .filter((paragraph) => paragraph.trim() && !paragraph.split('\n').some((line) => line.startsWith(exits)))
      .flatMap((paragraph) => paragraph.split('\n').filter((line) => line && !/^\[.*\]$/.test(line)));
    return { command, messages };
  });
}

// The design table the site was built from, and the verbs of mrkodol-tekst
// that press its game screen's controls, as the desktop build writes them
// from the terminal's own table (terminal/VerbsJson.cpp).
const design = JSON.parse(readFileSync(`${siteDir}/${siteName('design.json')}`, 'utf8'));
const verbs = JSON.parse(readFileSync(process.env.MRKODOL_VERBS ?? `${sourceDir}/build/terminal/verbs.json`, 'utf8'));

// The control a command presses, by its first word in a language.
export function controlOf(command, language = 'sr') {
  const [typed] = command.split(' ');
  const verb = verbs.find((v) => [v.word, v.short].some((id) => id && tr(language, id, 'command') === typed));
  assert.ok(verb, `${language} has no command ${typed} that presses a button`);
  return design.gameScreen.controls.find((control) => control.name === verb.control);
}

// Does a command by clicks, as a player would, or by taps (`press`: 'tap'):
// the backpack's line picked before "Upotrebi", the word typed into the box
// that asks for it and sent by Enter (a touch keyboard's Go), every message
// box read and closed. Answers whether the game went on ("idle") or closed
// ("closed").
export async function playCommand(page, command, language = 'sr', press = 'click') {
  const [, word] = command.split(' ');
  const control = controlOf(command, language);
  if (control.button === 'Use')
    await page.getByRole('listbox', { name: tr(language, 'Ranac') }).getByRole('option', { name: word, exact: true })[press]();
  await page.getByRole('button', { name: tr(language, control.caption), exact: true })[press]();
  for (;;) {
    const now = await settled(page);
    if (now !== 'box') return now;
    const input = page.getByRole('dialog');
    if (await input.count()) {
      await input.getByRole('textbox').fill(word ?? '');
      await input.getByRole('textbox').press('Enter');
    } else {
      await page.getByRole('alertdialog').getByRole('button', { name: 'OK' })[press]();
    }
  }
}

// The Serbian game played through any browser driver that can
// `click(selector)`, `enter(selector, text)` (the text and Enter),
// `run(fn, ...args)` in the page, and `waitFor(fn)` until fn in the page
// answers other than null.
export async function playCommandBy(driver, command) {
  const [, word] = command.split(' ');
  const control = controlOf(command);
  if (control.button === 'Use') {
    const line = await driver.run((word) => [...document.querySelectorAll('#game [role="option"]')]
      .findIndex((option) => option.textContent === word), word);
    await driver.click(`#ranac-${line}`);
  }
  // By design name, for drivers that find elements by CSS alone.
  await driver.click(`#game [data-control="${control.name}"]`);
  for (;;) {
    const now = await driver.waitFor(gameState);
    if (now !== 'box') return now;
    if (await driver.run(() => document.getElementById('box').className === 'input')) await driver.enter('#box-input', word ?? '');
    else await driver.click('#box-ok');
  }
}

// START through its two boxes, to the first room; what they said is dropped.
export async function startBy(driver) {
  const start = design.titleScreen.controls.find((control) => control.part === 'Start');
  await driver.click(`#title [data-control="${start.name}"]`);
  for (let i = 0; i < 2; ++i) {
    assert.equal(await driver.waitFor(gameState), 'box');
    await driver.click('#box-ok');
  }
  assert.equal(await driver.waitFor(gameState), 'idle');
  await driver.run(() => window.__messages.splice(0));
}

// The walkthrough from the pier to the escape, its messages compared command by command.
export async function playWalkthroughBy(driver) {
  let state = 'idle';
  let n = 0;
  for (const { command, messages } of readTranscript('walkthrough')) {
    ++n;
    state = await playCommandBy(driver, command);
    assert.deepEqual(await driver.run(() => window.__messages.splice(0)), messages, `command ${n}: ${command}`);
  }
  assert.equal(state, 'idle');
  assert.ok(n > 40, `only ${n} commands played`);
}
