// Mrkodol in the browser: the core (WebAssembly) runs the title and the
// game; this page draws its screen description whenever it changed (the
// window, the box over it, the game screen), plays its sounds and forwards
// what the player does.
import createCore from './core.js';
import { buildWindow, fit, showPicture } from './layout.js';
import { Sounds } from './sound.js';

const $ = (id) => document.getElementById(id);
const stage = $('stage');
const titleSection = $('title');
const gameSection = $('game');
const box = $('box');
const announcer = $('announcer');
const languageSwitch = $('language');
// The language language.js chose before the title painted, and where a switch is remembered.
const language = window.mrkodolLanguage;

// ?seme=N&tezina=N&muzika=0|1, as mrkodol-tekst's --seme, --tezina and --bez-muzike.
const query = new URLSearchParams(location.search);
const seed = query.get('seme') ?? '';
const presetDifficulty = /^(10|[0-9])$/.test(query.get('tezina') ?? '') ? Number(query.get('tezina')) : null;
const presetMusicOff = query.get('muzika') === '0' ? true : query.get('muzika') === '1' ? false : null;

const sounds = new Sounds();
let core = null;
let design = null;
let title = null;  // the title screen's controls by design name
let game = null;   // the game screen's controls by design name
let shownClient = null;
let shownWindow = 'Title';
let shownBox = 0;
let closed = false;
let gameLanguage = null;  // the language the game screen was built in

// A text of the design, the game or the page (design.texts by name), in the
// language spoken: the catalogues are the core's, the page keeps none.
let catalogue = null;  // the core's languages(), use(code) and tr(msgid)
const say = (msgid) => catalogue.tr(msgid);
const pageText = (name) => say(design.texts[name]);

// The backpack's lines and the one picked, as the game has them; a pick
// goes to the game, which keeps it.
const backpack = {
  lines: [],
  selected: -1,
  list: null,
  show(lines, selected) {
    const same = lines.join('\n') === this.lines.join('\n');
    if (same && selected === this.selected) return;
    this.selected = selected;
    if (same) {
      this.mark();
      return;
    }
    this.lines = lines;
    this.list.replaceChildren(...lines.map((line, i) => {
      const option = document.createElement('li');
      option.role = 'option';
      option.id = `ranac-${i}`;
      option.textContent = line;
      option.addEventListener('click', () => this.select(i));
      return option;
    }));
    this.mark();
  },
  select(i) {
    if (i < 0 || i >= this.lines.length) return;
    core.pick(i);
  },
  mark() {
    [...this.list.children].forEach((option, i) => option.setAttribute('aria-selected', String(i === this.selected)));
    if (this.selected >= 0) {
      this.list.setAttribute('aria-activedescendant', `ranac-${this.selected}`);
      this.list.children[this.selected].scrollIntoView({ block: 'nearest' });
    } else {
      this.list.removeAttribute('aria-activedescendant');
    }
  },
  key(event) {
    const last = this.lines.length - 1;
    const next = { ArrowDown: this.selected + 1, ArrowUp: this.selected < 0 ? last : this.selected - 1, Home: 0, End: last }[event.key];
    if (next === undefined || last < 0) return;
    event.preventDefault();
    this.select(Math.max(0, Math.min(last, next)));
  },
};

// What the core calls on the page, from inside its own calls.
const front = {
  changed() { if (!closed) changed(); },
  // A waited sound that plays is told to the core when it ends.
  play(path, mode) { return sounds.play(path, mode, () => { if (!closed) core.soundEnded(); }); },
  musicSwitchedOff() { return title.get('Check1').checked; },
};

let tickTimer = 0;
let returnFocus = null;

// The screen drawn as the core describes it now: the window, the box over
// it, the game screen; and, once the game is at rest, its news told and the
// focus where it goes.
function changed() {
  const s = core.screen();
  if (s.window !== shownWindow) {
    shownWindow = s.window;
    if (s.window === 'Closed') return closeGame();
    if (s.window === 'Game') openGameScreen();
    else backToTitle();
  }
  if (s.window === 'Game') {
    draw(s);
    gameSection.setAttribute('aria-busy', String(s.busy));
  }
  if (s.box.kind === 'none') {
    if (box.open) box.close();
  } else if (s.box.id !== shownBox) {
    openBox(s.box);
  }
  if (s.busy) return;
  if (s.news) announce(s.news);
  if (!box.open) {
    giveFocusBack();
    if (s.focus) followFocus(game.get(s.focus));
  }
}

function draw(s) {
  game.get('Label1').textContent = s.title;
  game.get('Label2').textContent = s.description;
  const portrait = game.get('Image2').firstChild;
  // A scare or the mad face shown again, even over the same picture.
  if (s.portrait && (portrait.dataset.path !== s.portrait || s.events.some((e) => e === 'Scare' || e === 'MadFace'))) {
    portrait.dataset.path = s.portrait;
    showPicture(portrait, s.portrait);
  }
  const picture = game.get('Image1');
  if (s.roomPicture && picture.dataset.path !== s.roomPicture) {
    picture.dataset.path = s.roomPicture;
    showPicture(picture, s.roomPicture);
  }
  prefetch(s.ahead);
  picture.alt = s.title;
  backpack.show(s.backpack, s.selected);
  const bar = game.get('sc');
  const maximum = Math.max(s.composureMaximum, 1);
  bar.firstChild.style.width = `${(100 * s.composureShown) / maximum}%`;
  bar.setAttribute('aria-valuemax', String(s.composureMaximum));
  bar.setAttribute('aria-valuenow', String(s.composureShown));
  ['North', 'West', 'South', 'East', 'Up', 'Down']
    .forEach((move, i) => { game.get(`Command${i + 1}`).disabled = !s.open[move]; });
  ['dooh', 'crb', 'rampir'].forEach((name, i) => { game.get(name).hidden = !s.monsters[['ghost', 'wizard', 'vampire'][i]]; });
}

// The rooms a move can lead to, fetched ahead so the move shows its picture at once.
// Each kept, since a picture no one holds may be collected with its load cut short.
const fetched = new Map();
function prefetch(paths) {
  for (const path of paths) {
    if (fetched.has(path)) continue;
    const img = new Image();
    showPicture(img, path);
    // Decoded ahead too, so the move only paints.
    img.decode().catch(() => {});
    fetched.set(path, img);
  }
}

// What the game has to tell a screen reader, once: emptied first, the
// region tells the same words again.
function announce(news) {
  announcer.textContent = '';
  requestAnimationFrame(() => { announcer.textContent = news; });
}

function openBox({ kind, text, id }) {
  shownBox = id;
  if (!box.open && !box.contains(document.activeElement)) returnFocus = document.activeElement;
  box.className = kind;
  box.setAttribute('role', kind === 'message' ? 'alertdialog' : 'dialog');
  const words = $(kind === 'message' ? 'box-text' : 'box-prompt');
  words.textContent = text;
  box.setAttribute('aria-labelledby', words.id);
  $('box-input').value = '';
  if (!box.open) box.showModal();
  (kind === 'message' ? $('box-ok') : $('box-input')).focus();
}

function answerBox(ok) {
  if (!box.open) return;
  const word = ok && box.className === 'input' ? $('box-input').value : '';
  box.close();
  core.answer(shownBox, word);
}

// A box closed: the focus back where it was before, if that is still there.
function giveFocusBack() {
  const back = returnFocus;
  returnFocus = null;
  if (back && back.isConnected && !back.disabled && !back.closest('[hidden]')) back.focus();
}

// After a press, the focus goes where the game says, unless the player has
// taken it somewhere else than the game screen's buttons.
function followFocus(control) {
  const now = document.activeElement;
  const onButton = now?.tagName === 'BUTTON' && gameSection.contains(now);
  if (!now || now === document.body || onButton) control.focus();
}

function showWindow(section, window) {
  for (const other of [titleSection, gameSection, $('closed')]) other.hidden = other !== section;
  // The language is chosen on the title, between games.
  languageSwitch.hidden = section !== titleSection;
  // The title scales itself (title.css); the stage holds the other two.
  stage.hidden = section === titleSection;
  shownClient = window.client;
  fit(stage, shownClient);
  fitCaptions();
}

// A caption that would overflow its control shrinks its face a quarter
// point at a time, as the desktop's buttons do, rather than being cut;
// measured in the window shown, with the faces it has loaded.
function fitCaptions() {
  const [window, controls, size] = !titleSection.hidden
    ? [design.titleScreen, title, (element, points, control) => element.style.setProperty('--fit', String(points / control.points))]
    : !gameSection.hidden && game ? [design.gameScreen, game, (element, points) => { element.style.fontSize = `${points}pt`; }]
    : [];
  if (!window) return;
  for (const control of window.controls) {
    const element = controls.get(control.name);
    // The title's story and invitation are its texts too; the game's labels tell the room.
    const fixed = control.caption || (window === design.titleScreen && /^Label[12]$/.test(control.name));
    if (!element || !control.points || !fixed) continue;
    let points = control.points;
    size(element, points, control);
    while (points > 2 && (element.scrollWidth > element.clientWidth || element.scrollHeight > element.clientHeight))
      size(element, (points -= 0.25), control);
  }
}

// The title, the page's own texts and the document in that language, at once.
function speak(code) {
  catalogue.use(code);
  language.chosen = code;
  for (const element of document.querySelectorAll('[data-text]')) element.textContent = pageText(element.dataset.text);
  document.querySelector('meta[name="description"]').content = pageText('description');
  for (const control of design.titleScreen.controls) {
    const element = title.get(control.name);
    if (!element || !control.caption) continue;
    if (element.type === 'range') {
      element.setAttribute('aria-label', say(control.caption));
      element.title = say(control.caption);
    } else if (element.type !== 'checkbox') {
      element.textContent = say(control.caption);
    }
  }
  title.get('Label1').textContent = say(design.title.story);
  title.get('Label2').textContent = say(design.title.invitation);
  title.get('Image1').alt = pageText('estate');
  languageSwitch.value = code;
  language.mark(code);
}

// The title's language switch: each language by its own name; the player's
// choice is remembered over the browser's on the next visit.
function startLanguageSwitch() {
  languageSwitch.replaceChildren(...catalogue.languages().map(({ code, name }) => {
    const option = new Option(name, code);
    option.lang = code;
    return option;
  }));
  languageSwitch.addEventListener('change', () => {
    speak(languageSwitch.value);
    fitCaptions();
    language.remember(languageSwitch.value);
  });
}

// The title as the build laid it out in the page: its controls by design
// name, set as the query asks, and set going.
function startTitle() {
  title = new Map([...titleSection.querySelectorAll('[data-control]')].map((e) => [e.dataset.control, e]));
  if (presetDifficulty !== null) title.get('Slider1').value = String(presetDifficulty);
  if (presetMusicOff !== null) title.get('Check1').checked = presetMusicOff;
  title.get('Command1').addEventListener('click', () => core.start(Number(title.get('Slider1').value)));
  title.get('Command2').addEventListener('click', () => core.leave());

  // The story scrolls up through its frame, and round again, as the game says.
  const label = title.get('Label1');
  const frameHeight = design.titleScreen.controls.find((c) => c.name === 'Picture1').box.height;
  setInterval(() => {
    label.style.top = `${(100 * core.scrollStory()) / frameHeight}%`;
  }, 500);
}

function buildGame() {
  gameLanguage = language.chosen;
  gameSection.setAttribute('aria-label', say(design.gameScreen.caption));
  game = buildWindow(gameSection, design.gameScreen, (control) => {
    const name = control.name;
    if (/^Command\d+$/.test(name)) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = say(control.caption);
      button.classList.add('over');
      button.addEventListener('click', () => core.press(name));
      return button;
    }
    switch (name) {
      case 'Picture1': {
        const frame = document.createElement('div');
        frame.className = 'frame over';
        return frame;
      }
      case 'Image2': {
        // The portrait answers a click; the design gives it no place in the tab order.
        const portrait = document.createElement('div');
        portrait.className = 'portrait';
        const img = document.createElement('img');
        img.alt = pageText('portrait');
        showPicture(img, '/dizajn/Image2.gif');
        portrait.append(img);
        portrait.addEventListener('click', () => core.press('Image2'));
        return portrait;
      }
      case 'sc': {
        const bar = document.createElement('div');
        bar.className = 'bar over';
        bar.role = 'progressbar';
        bar.setAttribute('aria-label', pageText('composure'));
        bar.setAttribute('aria-valuemin', '0');
        bar.append(document.createElement('div'));
        return bar;
      }
      case 'ranac': {
        const list = document.createElement('ul');
        list.className = 'listbox over';
        list.role = 'listbox';
        list.tabIndex = 0;
        list.setAttribute('aria-label', pageText('backpack'));
        list.addEventListener('keydown', (event) => backpack.key(event));
        // Tabbed into, the list starts on its first line, so the line heard is
        // the line used; a click picks its own line.
        list.addEventListener('focus', () => {
          if (backpack.selected < 0 && list.matches(':focus-visible')) backpack.select(0);
        });
        backpack.list = list;
        return list;
      }
      case 'Label1':
      case 'Label2':
      case 'Label4': {
        const label = document.createElement('div');
        label.className = 'label over';
        label.textContent = say(control.caption);
        if (name === 'Label1') label.setAttribute('aria-live', 'off');
        return label;
      }
      case 'dooh':
      case 'crb':
      case 'rampir': {
        const img = document.createElement('img');
        img.className = 'monster';
        img.alt = say(control.caption);
        img.hidden = true;
        showPicture(img, `/dizajn/${name}.gif`);
        return img;
      }
      case 'Image1': {
        const img = document.createElement('img');
        img.className = 'picture';
        img.alt = '';
        showPicture(img, '/dizajn/Image1.jpg');
        return img;
      }
      default: return null;
    }
  });
}

// START's boxes read: the game screen, the focus on the first of its tab order.
function openGameScreen() {
  // Built anew in another language than the last game's.
  if (!game || gameLanguage !== language.chosen) buildGame();
  backpack.lines = [];
  backpack.selected = -1;
  showWindow(gameSection, design.gameScreen);
  returnFocus = game.get(design.gameScreen.tabOrder[0]);
  if (seed) return;
  // The game keeps the cadence; the page only wakes it when it says.
  clearTimeout(tickTimer);
  const wake = () => {
    if (closed || shownWindow !== 'Game') return;
    tickTimer = setTimeout(wake, core.timeIs(performance.now()));
  };
  // Told the time first once the new game has begun, never from inside START.
  tickTimer = setTimeout(wake, 0);
}

// KRAJ: the title again, for another game.
function backToTitle() {
  clearTimeout(tickTimer);
  showWindow(titleSection, design.titleScreen);
  returnFocus = null;
  title.get('Command1').focus();
}

// IZLAZ or the vampire's kill: the game is over; a reload starts anew.
function closeGame() {
  closed = true;
  clearTimeout(tickTimer);
  sounds.silence();
  if (box.open) box.close();
  showWindow($('closed'), design.titleScreen);
  $('closed').querySelector('a').focus();
}

async function main() {
  const [module, table] = await Promise.all([createCore(), fetch('design.json').then((r) => r.json())]);
  design = table;
  catalogue = module;
  core = new module.Core(front, seed);
  // With a fixed seed the ambient timer ticks once after each press, as in
  // a transcript, so the same presses give the same game.
  if (seed) core.setClock(module.Clock.EachPress);
  startTitle();
  startLanguageSwitch();
  speak(language.chosen);
  showWindow(titleSection, design.titleScreen);
  $('fullscreen').hidden = false;
  title.get('Command1').focus();
  core.load();

  // Captions measured again as the window scales and as the faces arrive.
  addEventListener('resize', () => {
    fit(stage, shownClient);
    fitCaptions();
  });
  document.fonts.addEventListener('loadingdone', fitCaptions);
  // Browsers allow sound from the first gesture on: the title music starts then.
  for (const kind of ['pointerdown', 'keydown'])
    addEventListener(kind, () => sounds.unlock(), { capture: true });
  $('box-form').addEventListener('submit', (event) => { event.preventDefault(); answerBox(true); });
  $('box-cancel').addEventListener('click', () => answerBox(false));
  box.addEventListener('cancel', (event) => { event.preventDefault(); answerBox(false); });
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
