// Mrkodol in the browser: the core (WebAssembly) runs the title and the
// game; this page draws its screen description whenever it changed (the
// window, the box over it, the game screen), plays its sounds, keeps the
// saved game and the player's options in the browser's storage and
// forwards what the player does.
// Each part of the page has a module of its own; this one wires them.
import createCore from './core.js';
import { fetchAhead } from './ahead.js';
import { Announcer } from './announcer.js';
import { Boxes } from './boxes.js';
import { GameScreen } from './game-screen.js';
import { LanguageSwitch } from './language-switch.js';
import { OptionsDialog } from './options.js';
import { SavedFile } from './saved-file.js';
import { options as keptOptions, saves } from './saves.js';
import { Sounds } from './sound.js';
import { Stage, sizeText } from './stage.js';
import { useCatalogue } from './texts.js';
import { Title } from './title.js';

const $ = (id) => document.getElementById(id);
// The language language.js chose before the title painted, and where a switch is remembered.
const language = window.mrkodolLanguage;

// ?seme=N&tezina=N&muzika=0|1, as mrkodol-tekst's --seme, --tezina and
// --bez-muzike; the core reads the seed.
const query = new URLSearchParams(location.search);
const presets = {
  difficulty: query.get('tezina'),
  musicOff: query.get('muzika') === '0' ? true : query.get('muzika') === '1' ? false : null,
  // The text's size in per cent of the design's, 100 to 200.
  textSize: /^(1[0-9][0-9]|200)$/.test(query.get('tekst') ?? '') ? Number(query.get('tekst')) : null,
};

let sounds = null;
let core = null;
let design = null;
let stage = null;
let title = null;
let game = null;
let boxes = null;
let announcer = null;
let savedFile = null;
let shownTextSize = null;
let options = null;
let shownWindow = 'Title';
let landing = null;  // where the focus goes once the window just shown is at rest
let tickTimer = 0;
let closed = false;

// What the core calls on the page, from inside its own calls.
const front = {
  changed() { if (!closed) changed(); },
  // A waited sound that plays is told to the core when it ends.
  play(path, mode) { return sounds.play(path, mode, () => { if (!closed) core.soundEnded(); }); },
  setVolumes(music, effects) { sounds.setVolumes(music, effects); },
};

// The screen drawn as the core describes it now: the window, the game
// screen or the title's saved game, the box over it; on the game screen,
// what its pictures and sounds said told, and at rest its news before them
// and the focus where it goes; and the core's notice, over all, once, by
// its number.
function changed() {
  const s = core.screen();
  title.useOptions(s.options);
  // The text's size only when the player changed it, not at every move.
  if (s.options.textSize !== shownTextSize) {
    shownTextSize = s.options.textSize;
    sizeText(shownTextSize / 100);
  }
  if (s.window !== shownWindow) {
    shownWindow = s.window;
    if (s.window === 'Closed') return closeGame();
    if (s.window === 'Game') openGame();
    else backToTitle();
  }
  if (s.window === 'Game') {
    game.draw(s);
    fetchAhead(s.ahead);
  } else {
    offerSavedGame(s.savedGame);
  }
  boxes.show(s.box);
  if (s.window === 'Game') announcer.say(s.busy ? s.told : [s.news, s.told].filter(Boolean).join(' '), boxes.open);
  if (!s.busy) atRest(s);
  boxes.tell(s.notice);
}

function atRest(s) {
  if (boxes.open) return;
  boxes.giveFocusBack();
  if (landing) landing.focus();
  else if (s.focus) game.follow(s.focus);
  landing = null;
}

function offerSavedGame(savedGame) {
  savedFile.show(true, savedGame);
  // "Nastavi"'s caption is fitted once it is shown.
  if (title.offer(savedGame)) stage.fitCaptions();
}

function showWindow(section, window, controls) {
  stage.show(section, window, controls);
  // The language is chosen, and the saved game carried, on the title, between games.
  $('language').hidden = section !== $('title');
  savedFile.show(section === $('title'), core.screen().savedGame);
}

// START's boxes are read: the game screen, and the ambient timer woken as the game says.
function openGame() {
  game.open(language.chosen);
  showWindow($('game'), design.gameScreen, game.controls);
  landing = game.first();
  clearTimeout(tickTimer);
  const wake = () => {
    if (closed || shownWindow !== 'Game') return;
    const next = core.timeIs(performance.now());
    if (next !== null) tickTimer = setTimeout(wake, next);
  };
  // Told the time first once the new game has begun, never from inside START.
  tickTimer = setTimeout(wake, 0);
}

// KRAJ: the title again, for another game.
function backToTitle() {
  clearTimeout(tickTimer);
  showWindow($('title'), design.titleScreen, title.controls);
  landing = title.start;
}

// IZLAZ or the vampire's kill: the game is over; a reload starts anew.
function closeGame() {
  closed = true;
  clearTimeout(tickTimer);
  sounds.silence();
  if (boxes.open) boxes.dialog.close();
  showWindow($('closed'), design.titleScreen);
  $('closed').querySelector('a').focus();
}

async function main() {
  const [module, table] = await Promise.all([createCore(), fetch('design.json').then((r) => r.json())]);
  design = table;
  useCatalogue(module, design);
  // Whatever sound ends takes its caption from the game screen.
  sounds = new Sounds(module.SoundMode, () => game?.soundEnded());
  core = new module.Core(front, saves, query.get('seme') ?? '');
  stage = new Stage($('stage'), $('title'), [$('title'), $('game'), $('closed')]);
  options = new OptionsDialog($('options'), core);
  const openOptions = (opener) => options.open(opener);
  title = new Title($('title'), design, core, presets, openOptions);
  game = new GameScreen($('game'), design.gameScreen, core, openOptions);
  boxes = new Boxes($('box'), (box, typed) => core.answer(box, typed));
  announcer = new Announcer($('announcer'));
  // A game brought in is offered as "Nastavi", where the focus goes.
  savedFile = new SavedFile($('saved-file'), core, () => title.resume.focus());
  new LanguageSwitch($('language'), language, module, {
    relabel: () => title.relabel(),
    changed: () => stage.fitCaptions(),
  }).speak(language.chosen);
  showWindow($('title'), design.titleScreen, title.controls);
  $('fullscreen').hidden = false;
  title.start.focus();
  // The volumes set before the first sound plays.
  core.keepOptions(keptOptions);
  core.load();
  if (presets.textSize !== null) core.useOptions({ textSize: presets.textSize });
  core.lookForSavedGame();
  // A tab in the background may be discarded and a closed one is gone: what
  // of the game at rest is not yet kept (a line picked) is written now.
  const keep = () => { if (!closed) core.saveNow(); };
  addEventListener('pagehide', keep);
  document.addEventListener('visibilitychange', () => { if (document.visibilityState === 'hidden') keep(); });

  // Browsers allow sound from the first gesture on, woken inside the
  // gesture's own handler (a touch's is its end): the title music starts then.
  for (const kind of ['touchend', 'mousedown', 'keydown'])
    addEventListener(kind, () => sounds.unlock(), { capture: true });
  $('fullscreen').addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else document.documentElement.requestFullscreen?.().catch(() => {});
  });
  // The whole game is cached for offline play once the title is up, not before.
  const keepOffline = () => navigator.serviceWorker?.register('sw.js').catch(() => {});
  if (document.readyState === 'complete') keepOffline();
  else addEventListener('load', keepOffline, { once: true });
}

// Whatever fails, the title is not left unseen.
main().catch((error) => {
  language.mark(language.source);
  throw error;
});
