// The game screen, built from the design table by what each control is, and
// drawn from the core's screen description.
import { Backpack } from './backpack.js';
import { buildWindow, controlOf, kTwipsPerPixel, overPicture, showPicture } from './layout.js';
import { pictureText, say } from './texts.js';

const element = (tag, className) => Object.assign(document.createElement(tag), { className });

// A picture by the core's path, which the element keeps to be drawn again
// only when it changes, and what it shows in words.
function show(img, path, alt) {
  img.dataset.path = path;
  img.alt = alt;
  showPicture(img, path);
}

export class GameScreen {
  // `openOptions(opener)` opens the player's options.
  constructor(section, window, core, openOptions) {
    this.section = section;
    this.window = window;
    this.core = core;
    this.openOptions = openOptions;
    this.controls = null;  // the elements by design name
    this.language = null;  // the language they were built in
    // After the stage's: the zoom may have changed the text's size.
    addEventListener('resize', () => { if (this.description) this.sizeWords(); });
  }

  // Built anew in another language than the last game's.
  open(language) {
    if (this.controls && this.language === language) return;
    this.language = language;
    this.moves = [];
    this.monsters = [];
    this.section.setAttribute('aria-label', say(this.window.caption));
    this.controls = buildWindow(this.section, this.window, (control) => this.make(control));
  }

  // Each control's element, or null for those that show nothing; the parts
  // drawn from the screen description are kept by what they show.
  make(control) {
    const { name, part } = control;
    switch (part) {
      case 'Move':
      case 'Action':
      case 'Quit':
      case 'Hint': {
        const button = element('button', 'over');
        button.type = 'button';
        button.textContent = say(control.caption);
        // "Savet", ours, asks for a hint in a box; it presses nothing of the game's.
        button.addEventListener('click', () => (part === 'Hint' ? this.core.hint() : this.core.press(name)));
        if (part === 'Move') this.moves.push({ button, move: control.button });
        return button;
      }
      case 'Options': {
        const button = element('button', 'over');
        button.type = 'button';
        button.textContent = say(control.caption);
        button.addEventListener('click', () => this.openOptions(button));
        return button;
      }
      case 'PortraitFrame':
        return element('div', 'frame over');
      case 'Portrait': {
        // The portrait answers a click; the design gives it no place in the tab order.
        const portrait = element('div', 'portrait');
        this.portrait = document.createElement('img');
        show(this.portrait, control.picture, pictureText(control.picture));
        this.designedPortrait = this.portrait.dataset.path;
        portrait.append(this.portrait);
        portrait.addEventListener('click', () => this.core.press(name));
        return portrait;
      }
      case 'Composure': {
        const bar = element('div', 'bar over');
        bar.role = 'progressbar';
        bar.setAttribute('aria-label', say(control.accessibleName));
        bar.setAttribute('aria-valuemin', '0');
        bar.append(document.createElement('div'));
        this.bar = bar;
        return bar;
      }
      case 'Backpack':
        this.backpack = new Backpack(name, say(control.accessibleName), (line) => this.core.pick(line));
        return this.backpack.list;
      case 'RoomTitle':
      case 'RoomDescription':
      case 'GameName': {
        const label = element('div', 'label over');
        label.textContent = say(control.caption);
        if (part === 'RoomTitle') {
          label.setAttribute('aria-live', 'off');
          this.roomTitle = label;
        }
        if (part === 'RoomDescription') {
          this.description = label;
          // At a larger text size it takes the box it shares with the room's
          // title, the title over its head (style.css, sizeWords).
          const title = controlOf(this.window, 'RoomTitle').box;
          const box = control.box;
          const left = Math.min(title.left, box.left);
          const top = Math.min(title.top, box.top);
          for (const [property, value] of Object.entries({
            '--words-x': left, '--words-y': top,
            '--words-w': Math.max(title.left + title.width, box.left + box.width) - left,
            '--words-h': Math.max(title.top + title.height, box.top + box.height) - top,
          })) this.section.style.setProperty(property, `${value / kTwipsPerPixel}px`);
        }
        return label;
      }
      case 'Monster': {
        const img = element('img', 'monster');
        img.alt = pictureText(control.picture);
        img.hidden = true;
        for (const [property, value] of Object.entries(overPicture(control.box, controlOf(this.window, 'RoomPicture').box)))
          img.style.setProperty(property, value);
        showPicture(img, control.picture);
        this.monsters.push({ img, monster: control.monster });
        return img;
      }
      case 'SoundCaption': {
        // The caption of the sound playing, over the foot of the room's
        // picture, as wide as its words; the live region tells it too.
        const line = element('div', 'caption');
        this.captionWords = document.createElement('span');
        line.append(this.captionWords);
        line.hidden = true;
        this.caption = line;
        this.captionShown = null;
        return line;
      }
      case 'RoomPicture': {
        const img = element('img', 'picture');
        show(img, control.picture, pictureText(control.picture));
        this.picture = img;
        this.designedPicture = img.dataset.path;
        return img;
      }
      default: return null;
    }
  }

  draw(s) {
    this.section.setAttribute('aria-busy', String(s.busy));
    this.roomTitle.textContent = s.title;
    this.description.textContent = s.description;
    this.sizeWords();
    // The design's pictures until the game shows its own; a scare or the
    // mad face shown again, even over the same picture.
    const portrait = s.portrait || this.designedPortrait;
    if (this.portrait.dataset.path !== portrait || s.events.some((e) => e === 'Scare' || e === 'MadFace'))
      show(this.portrait, portrait, s.portrait ? s.portraitText : pictureText(portrait));
    const picture = s.roomPicture || this.designedPicture;
    if (this.picture.dataset.path !== picture) show(this.picture, picture, s.roomPicture ? s.roomPictureText : pictureText(picture));
    this.backpack.show(s.backpack, s.selected);
    const maximum = Math.max(s.composureMaximum, 1);
    this.bar.firstChild.style.width = `${(100 * s.composureShown) / maximum}%`;
    this.bar.setAttribute('aria-valuemax', String(s.composureMaximum));
    this.bar.setAttribute('aria-valuenow', String(s.composureShown));
    for (const { button, move } of this.moves) button.disabled = !s.open[move];
    for (const { img, monster } of this.monsters) img.hidden = !s.monsters[monster];
    this.drawCaption(s.caption);
  }

  // At a larger text size the description's words start under the room's
  // title, which wraps over its head in the box they share.
  sizeWords() {
    const larger = document.documentElement.classList.contains('larger-text');
    if (larger) this.description.style.paddingTop = `${this.roomTitle.offsetHeight}px`;
    else this.description.style.removeProperty('padding-top');
  }

  // A new sound's caption shows until its sound ends (soundEnded), the
  // core takes it away, or its time (the music's) is up.
  drawCaption({ text, id, forMs }) {
    if (id !== this.captionShown) {
      this.captionShown = id;
      this.captionOver = false;
      clearTimeout(this.captionTimer);
      if (forMs) this.captionTimer = setTimeout(() => this.soundEnded(), forMs);
      this.captionWords.textContent = text;
    }
    this.caption.hidden = !text || this.captionOver;
  }

  soundEnded() {
    if (!this.caption) return;
    this.captionOver = true;
    this.caption.hidden = true;
  }

  // Where the focus lands as a game begins: the first of the tab order.
  first() {
    return this.controls.get(this.window.tabOrder[0]);
  }

  // After a press the focus goes where the game says (its control's design
  // name), unless the player has taken it elsewhere than to the buttons.
  follow(name) {
    const now = document.activeElement;
    const onButton = now?.tagName === 'BUTTON' && this.section.contains(now);
    if (!now || now === document.body || onButton) this.controls.get(name).focus();
  }
}
