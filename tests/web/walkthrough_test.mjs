// The whole game in the browser by clicks, seeded as the terminal's
// transcripts are: the same messages, command by command, from the pier to
// the escape, and a death in the crypt that closes the game.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { launch, open, serve, start, takeMessages, unhashed } from './harness.mjs';
import { controlOf, playCommand, readTranscript } from './transcript.mjs';

let server;
let browser;
before(async () => { server = await serve(); browser = await launch(); });
after(async () => { server?.stop(); await browser?.close(); });

// [transcript, query as its .args file sets the game, the composure bar's range it gives, how it ends]
const games = [
  ['walkthrough', '?seme=255&tezina=0&muzika=0', '20', 'idle'],
  ['death', '?seme=7&tezina=10&muzika=0', '10', 'closed'],
];

for (const [name, query, composure, ending] of games) {
  test(`${name}: the transcript's messages, by clicks`, async () => {
    const { page, problems } = await open(browser, server.origin, query);
    const fetched = new Set();
    // A picture by its name in the sources, either twin.
    const plain = (path) => unhashed(path).replace(/@2x(\.[a-z]+)$/, '$1');
    page.on('request', (r) => fetched.add(plain(new URL(r.url()).pathname)));
    const picture = async () => plain(await page.locator('#game img.Image1').getAttribute('src'));
    await start(page);
    assert.equal(await page.getByRole('progressbar', { name: 'Prisebnost' }).getAttribute('aria-valuemax'), composure);
    let state = 'idle';
    let n = 0;
    for (const { command, messages } of readTranscript(name)) {
      if (state === 'closed') break;
      ++n;
      const ahead = new Set(fetched);
      const shown = await picture();
      state = await playCommand(page, command);
      assert.deepEqual(await takeMessages(page), messages, `command ${n}: ${command}`);
      // A move's room was on its way before the click, so the move only paints.
      const now = state === 'idle' && controlOf(command).part === 'Move' ? await picture() : shown;
      if (now !== shown) assert.ok(ahead.has(`/${now}`), `command ${n}: ${command}: ${now} was not fetched ahead`);
    }
    assert.equal(state, ending);
    assert.ok(n > 40, `only ${n} commands played`);
    if (ending === 'closed') {
      await page.getByRole('link', { name: 'Nova igra' }).waitFor();
      assert.deepEqual(await page.locator('#title, #game').evaluateAll((s) => s.map((e) => e.hidden)), [true, true]);
    }
    assert.deepEqual(problems, []);
    await page.context().close();
  });
}
