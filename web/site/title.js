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
    this.start.addEventListener('click', () => core.start(Number(difficulty.value)));
    this.element('Exit').addEventListener('click', () => core.leave());
    this.resume = this.element('Continue');
    this.resume.addEventListener('click', () => core.continueGame());
    const options = this.element('Options');
    options.addEventListener('click', () => openOptions(options));

    // The story scrolls up through its frame, and round again, as the game says.
    const story = this.element('Story');
    const frameHeight = controlOf(this.window, 'StoryFrame').box.height;
    setInterval(() => {
      story.style.top = `${(100 * core.scrollStory()) / frameHeight}%`;
    }, this.texts.storyIntervalMs);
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

  musicSwitchedOff() {
    return this.music.checked;
  }

  // Every text of the title in the language spoken now.
  relabel() {
    for (const control of this.window.controls) {
      const element = this.controls.get(control.name);
      if (!element || !control.caption) continue;
      if (element.type === 'range') {
        element.setAttribute('aria-label', say(control.caption));
        element.title = say(control.caption);
      } else if (element.type !== 'checkbox') {
        element.textContent = say(control.caption);
      }
    }
    this.element('Story').textContent = say(this.texts.story);
    this.element('Invitation').textContent = say(this.texts.invitation);
    this.element('Estate').alt = pictureText('/dizajn/Form1.jpg');
  }
}
