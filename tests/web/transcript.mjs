// Reads a terminal transcript (tests/terminal/games/*.transcript) as the
// commands typed in the game and, for each, the messages that followed:
// every paragraph that is not a room (a room's paragraph tells its exits).
import { readFileSync } from 'node:fs';
import { settled, sourceDir, tr } from './harness.mjs';

// `language`: the transcript's, as its .args file's --jezik gives it.
export function readTranscript(name, language = 'sr') {
  const text = readFileSync(`${sourceDir}/tests/terminal/games/${name}.transcript`, 'utf8');
  const [, game] = text.split(`${tr(language, 'Upishi pomoc za spisak komandi.')}\n`);
  const exits = tr(language, 'Izlazi: ');
  return game.split(/^> /m).slice(1).map((segment) => {
    const [command, ...rest] = segment.split('\n');
    const messages = rest.join('\n').split(/\n\n+/)
      .filter((paragraph) => paragraph.trim() && !paragraph.split('\n').some((line) => line.startsWith(exits)))
      .flatMap((paragraph) => paragraph.split('\n').filter(Boolean));
    return { command, messages };
  });
}

// The game screen's button for each verb of mrkodol-tekst, in a language.
const buttons = { sever: 'Sever', zapad: 'Zapad', jug: 'Jug', istok: 'Istok', gore: 'Popni se', dole: 'Sidji dole',
                  ispitaj: 'Ispitaj', uzmi: 'Uzmi', upotrebi: 'Upotrebi', pogledaj: 'Pogledaj okolo' };
const buttonsIn = (language) => Object.fromEntries(Object.entries(buttons)
  .map(([verb, caption]) => [tr(language, verb, 'command'), tr(language, caption)]));

// The same by design name, for drivers that find elements by CSS alone.
export const controls = { sever: 'Command1', zapad: 'Command2', jug: 'Command3', istok: 'Command4', gore: 'Command5',
  dole: 'Command6', ispitaj: 'Command7', uzmi: 'Command8', upotrebi: 'Command9', pogledaj: 'Command12' };

// Does a command by clicks, as a player would: the backpack's line picked
// before "Upotrebi", the word typed into the box that asks for it, every
// message box read and closed. Answers the messages shown on the way, and
// whether the game went on ("idle") or closed ("closed").
export async function playCommand(page, command, language = 'sr') {
  const [verb, word] = command.split(' ');
  if (verb === tr(language, 'upotrebi', 'command'))
    await page.getByRole('listbox', { name: tr(language, 'Ranac') }).getByRole('option', { name: word, exact: true }).click();
  await page.getByRole('button', { name: buttonsIn(language)[verb], exact: true }).click();
  for (;;) {
    const now = await settled(page);
    if (now !== 'box') return now;
    const input = page.getByRole('dialog');
    if (await input.count()) {
      await input.getByRole('textbox').fill(word ?? '');
      await input.getByRole('textbox').press('Enter');
    } else {
      await page.getByRole('alertdialog').getByRole('button', { name: 'OK' }).click();
    }
  }
}
