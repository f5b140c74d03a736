// The title as the build laid it out in the page, its controls found by what
// they are: START and IZLAZ, the difficulty and the music switch as the
// query presets them, the story rising through its frame, "Nastavi"
// while a saved game waits, and "Opcije", which opens the player's options.
import { controlOf } from './layout.js';
import { pictureText, say } from './texts.js';

export class Title {
  // `presets`: { difficulty, musicOff }, each null where the query sets none;
  // a difficulty that is no whole number of the slider's range is none.
  // `openOptions(opener)` opens the options.
  constructor(section, design, core, presets, openOptions) {
    this.window = design.titleScreen;
    this.texts = design.title;
    this.controls = new Map([...section.querySelectorAll('[data-control]')].map((e) => [e.dataset.control, e]));
    this.start = this.element('Start');
    this.music = this.element('MusicSwitch');
    const difficulty = this.element('Difficulty');
    const wanted = /^(0|[1-9][0-9]*)$/.test(presets.difficulty ?? '') ? Number(presets.difficulty) : NaN;
    if (wanted >= this.texts.easiest && wanted <= this.texts.hardest) difficulty.value = String(wanted);
    if (presets.musicOff !== null) this.music.checked = presets.musicOff;
    this.start.addEventListener('click', () => core.start(Number(difficulty.value), this.music.checked));
    this.element('Exit').addEventListener('click', () => core.leave());
    this.resume = this.element('Continue');
    this.resume.addEventListener('click', () => core.continueGame(this.music.checked));
    const options = this.element('Options');
    options.addEventListener('click', () => openOptions(options));

    // The story scrolls up through its frame, and round again, as the game
    // says; it stands, read at the reader's pace, while the system asks for
    // less motion or the player's options for still text, and the stop, ours,
    // stops it and sets it moving again from where the reader left it.
    this.core = core;
    this.story = this.element('Story');
    this.frame = this.element('StoryFrame');
    this.stop = this.element('StoryStop');
    this.frameHeight = controlOf(this.window, 'StoryFrame').box.height;
    this.stop.addEventListener('click', () => this.move(!this.moving));
    this.lessMotion = matchMedia('(prefers-reduced-motion: reduce)');
    this.stillText = false;
    this.lessMotion.addEventListener('change', () => this.standIfAsked());
    this.standIfAsked();
    setInterval(() => {
      if (this.moving) this.story.style.top = `${(100 * core.scrollStory()) / this.frameHeight}%`;
    }, this.texts.storyIntervalMs);
  }

  // The player's options as the core keeps them.
  useOptions(options) {
    if (!options || options.stillText === this.stillText) return;
    this.stillText = options.stillText;
    this.standIfAsked();
  }

  standIfAsked() {
    const still = this.stillText || this.lessMotion.matches;
    this.move(!still);
    if (!still) return;
    this.story.style.top = '0';
    this.frame.scrollTop = 0;
  }

  move(moving) {
    if (moving && this.moving === false) {
      // On from where the reader left it: the frame's scroll becomes the story's top.
      const top = Math.round(((this.story.offsetTop - this.frame.scrollTop) / this.frame.clientHeight) * this.frameHeight);
      this.placeFrame(true);
      this.frame.scrollTop = 0;
      this.core.moveStory(top);
      this.story.style.top = `${(100 * top) / this.frameHeight}%`;
    } else if (!moving) {
      // Standing, its place is the frame's scroll: what has risen out of
      // the frame is scrolled past, there to be read again.
      const top = this.story.offsetTop;
      this.placeFrame(false);
      if (top < 0) {
        this.story.style.top = '0';
        this.frame.scrollTop = -top;
      }
    }
    this.moving = moving;
    this.frame.classList.toggle('still', !moving);
    // Standing, the frame takes the keys that scroll it.
    if (moving) this.frame.removeAttribute('tabindex');
    else this.frame.tabIndex = 0;
    this.stop.textContent = say(moving ? this.texts.stopStory : this.texts.moveStory);
  }

  // Standing, the frame comes after its stop in the page, where Tab reaches
  // it; moving, it takes no focus and stands in the design's order again.
  // (Laid out by its place, it stays where it is on the screen.)
  placeFrame(moving) {
    if (moving) this.frameHome?.before(this.frame);
    else {
      this.frameHome ??= this.frame.nextSibling;
      this.stop.after(this.frame);
    }
  }

  element(part) {
    return this.controls.get(controlOf(this.window, part).name);
  }

  // "Nastavi" shown while the core offers a saved game; true if that changed.
  offer(savedGame) {
    if (this.resume.hidden !== savedGame) return false;
    this.resume.hidden = !savedGame;
    return true;
  }

  // Every text of the title in the language spoken now.
  relabel() {
    for (const control of this.window.controls) {
      const element = this.controls.get(control.name);
      if (!element || !control.caption) continue;
      if (element.type === 'range') {
        element.setAttribute('aria-label', say(control.accessibleName));
        element.title = say(control.caption);
      } else if (element.type !== 'checkbox') {
        element.textContent = say(control.caption);
      }
    }
    this.element('Story').textContent = say(this.texts.story);
    this.stop.textContent = say(this.moving ? this.texts.stopStory : this.texts.moveStory);
    this.frame.setAttribute('aria-label', say(controlOf(this.window, 'StoryFrame').accessibleName));
    this.element('Invitation').textContent = say(this.texts.invitation);
    this.element('Estate').alt = pictureText(controlOf(this.window, 'Estate').picture);
  }
}
