// The window shown, at its size. In a desktop browser the title scales
// itself (style.css) and the stage holds the game screen and the closing
// screen at their designed size, scaled to the browser's window with their
// shape kept; on a small screen (style.css's --layout) both are laid out for
// it and the stage is left at the page's width. A caption that would
// overflow its control shrinks its face a quarter point at a time, as the
// desktop's buttons do, rather than being cut: measured in the window shown,
// with the faces it has loaded, and again as the window changes size.
import { fit } from './layout.js';

const root = document.documentElement;

export const smallScreen = () => getComputedStyle(root).getPropertyValue('--layout').trim() === 'small';

// The room's words, the backpack, the sound's caption and the boxes at the
// player's text size (1 for the design's, up to 2) and the browser's zoom
// (style.css's --text, and html.larger-text above 1). The stage scales to
// the window in CSS pixels, which a desktop browser's zoom makes fewer, so
// its scale alone would undo the zoom: the zoom is the window's width in the
// screen's pixels (outerWidth) over its width in CSS pixels. A phone's
// layout keeps its own sizes.
let textSize = 1;
export function sizeText(size = textSize) {
  textSize = size;
  const zoom = smallScreen() || !outerWidth ? 1 : Math.max(1, Math.round((outerWidth / innerWidth) * 20) / 20);
  const factor = smallScreen() ? 1 : textSize * zoom;
  root.style.setProperty('--text', String(factor));
  root.classList.toggle('larger-text', factor > 1);
}

export class Stage {
  // `title`: the title's section; `sections`: every window's.
  constructor(stage, title, sections) {
    this.stage = stage;
    this.title = title;
    this.sections = sections;
    this.shown = null;  // { section, window, controls }
    sizeText();
    addEventListener('resize', () => {
      sizeText();
      this.layOut();
      this.fitCaptions();
    });
    document.fonts.addEventListener('loadingdone', () => this.fitCaptions());
    // The part of the page the player sees, above an on-screen keyboard:
    // where a box stands on a small screen (style.css).
    const visible = globalThis.visualViewport;
    if (visible) {
      const follow = () => {
        root.style.setProperty('--visible-top', `${visible.offsetTop}px`);
        root.style.setProperty('--visible-height', `${visible.height}px`);
        root.style.setProperty('--visible-bottom', `${Math.max(0, innerHeight - visible.offsetTop - visible.height)}px`);
      };
      visible.addEventListener('resize', follow);
      visible.addEventListener('scroll', follow);
      follow();
    }
  }

  // `window`: the design whose client area the section fills; `controls`:
  // its elements by design name, whose captions fit them, if any.
  show(section, window, controls = null) {
    for (const other of this.sections) other.hidden = other !== section;
    this.stage.hidden = section === this.title;
    this.shown = { section, window, controls };
    this.layOut();
    this.fitCaptions();
  }

  layOut() {
    if (this.shown) fit(this.stage, smallScreen() ? null : this.shown.window.client);
  }

  fitCaptions() {
    if (!this.shown?.controls) return;
    const { window, controls } = this.shown;
    for (const control of window.controls) {
      const element = controls.get(control.name);
      // The title's story and invitation are its texts too; the game's labels tell the room.
      const fixed = control.caption || control.part === 'Story' || control.part === 'Invitation';
      if (!element || !control.points || !fixed) continue;
      // --fit: the share of its face size the control's text is drawn at (style.css).
      let points = control.points;
      const size = () => element.style.setProperty('--fit', String(points / control.points));
      size();
      while (points > 2 && (element.scrollWidth > element.clientWidth || element.scrollHeight > element.clientHeight)) {
        points -= 0.25;
        size();
      }
    }
  }
}
