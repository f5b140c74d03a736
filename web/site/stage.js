// The window shown, at its size: the title scales itself (title.css); the
// stage holds the game screen and the closing screen at their designed size,
// scaled to the browser's window with their shape kept. A caption that would
// overflow its control shrinks its face a quarter point at a time, as the
// desktop's buttons do, rather than being cut: measured in the window shown,
// with the faces it has loaded, and again as the window scales.
import { fit } from './layout.js';

export class Stage {
  // `title`: the title's section; `sections`: every window's.
  constructor(stage, title, sections) {
    this.stage = stage;
    this.title = title;
    this.sections = sections;
    this.shown = null;  // { section, window, controls }
    addEventListener('resize', () => {
      if (this.shown) fit(stage, this.shown.window.client);
      this.fitCaptions();
    });
    document.fonts.addEventListener('loadingdone', () => this.fitCaptions());
  }

  // `window`: the design whose client area the section fills; `controls`:
  // its elements by design name, whose captions fit them, if any.
  show(section, window, controls = null) {
    for (const other of this.sections) other.hidden = other !== section;
    this.stage.hidden = section === this.title;
    this.shown = { section, window, controls };
    fit(this.stage, window.client);
    this.fitCaptions();
  }

  fitCaptions() {
    if (!this.shown?.controls) return;
    const { section, window, controls } = this.shown;
    // The title's faces are shares of its width (title.css), the stage's points.
    const size = section === this.title
      ? (element, points, control) => element.style.setProperty('--fit', String(points / control.points))
      : (element, points) => { element.style.fontSize = `${points}pt`; };
    for (const control of window.controls) {
      const element = controls.get(control.name);
      // The title's story and invitation are its texts too; the game's labels tell the room.
      const fixed = control.caption || control.part === 'Story' || control.part === 'Invitation';
      if (!element || !control.points || !fixed) continue;
      let points = control.points;
      size(element, points, control);
      while (points > 2 && (element.scrollWidth > element.clientWidth || element.scrollHeight > element.clientHeight))
        size(element, (points -= 0.25), control);
    }
  }
}
