// The windows laid out from the core's design table: every control at its
// designed place and face, in twips, on a stage scaled to the browser.
// A control carries its place and face size as custom properties (--x, --y,
// --w, --h, --size), which the stylesheet lays it out by in a desktop
// browser and leaves aside on a small screen (style.css).
import { siteFile } from './files.js';

export const kTwipsPerPixel = 15;

const px = (twips) => `${twips / kTwipsPerPixel}px`;

export function place(element, box) {
  element.style.setProperty('--x', px(box.left));
  element.style.setProperty('--y', px(box.top));
  element.style.setProperty('--w', px(box.width));
  element.style.setProperty('--h', px(box.height));
  element.style.setProperty('--aspect', `${box.width} / ${box.height}`);
}

// A share of a whole as CSS writes it: 12.5%.
export const percent = (part, whole) => `${+((100 * part) / whole).toFixed(4)}%`;

// A control drawn over a picture (a monster over the room, the game's name
// over the estate), placed in shares of that picture's width as well, for a
// layout that moves the picture: --over-x from its left, --over-y from its
// top (a margin's share, which is of the width), --over-w its width.
export function overPicture(box, picture) {
  return {
    '--over-x': percent(box.left - picture.left, picture.width),
    '--over-y': percent(box.top - picture.top, picture.width),
    '--over-w': percent(box.width, picture.width),
  };
}

// A picture by the core's path ("/resursi/most.jpg"), with its twice-as-sharp twin.
export function showPicture(img, path) {
  const file = path.replace(/^\//, '');
  img.srcset = `${siteFile(file)} 1x, ${siteFile(file.replace(/(\.[a-z0-9]+)$/i, '@2x$1'))} 2x`;
  img.src = siteFile(file);
}

// The window's control that is that part of it (design.json's "part").
export function controlOf(window, part) {
  return window.controls.find((control) => control.part === part);
}

// Builds one window into `section`: `make(control)` gives each control's
// element, or null for those that show nothing. Controls that take focus
// go last, in the design's tab order, so the document's order is it.
export function buildWindow(section, window, make) {
  section.replaceChildren();
  const made = new Map();
  for (const control of window.controls) {
    const element = make(control);
    if (!element) continue;
    element.classList.add('control', control.name);
    element.dataset.control = control.name;
    // What it is and what it presses: a small screen lays the controls out by these.
    element.dataset.part = control.part;
    if (control.button) element.dataset.button = control.button;
    place(element, control.box);
    if (control.face) element.classList.add(`face-${control.face}`);
    if (control.points) element.style.setProperty('--size', `${control.points}pt`);
    if (control.weight !== 400) element.style.fontWeight = String(control.weight);
    made.set(control.name, element);
  }
  const focusable = new Set(window.tabOrder);
  for (const control of window.controls) {
    const element = made.get(control.name);
    if (element && !focusable.has(control.name)) (made.get(control.frame) ?? section).append(element);
  }
  for (const name of window.tabOrder) {
    const element = made.get(name);
    if (element) section.append(element);
  }
  return made;
}

// Scales the stage to the browser's window, its shape kept, black around it;
// or, on a small screen, leaves it at the page's width (`client` null).
export function fit(stage, client) {
  if (!client) {
    for (const property of ['width', 'height', 'transform', '--hairline']) stage.style.removeProperty(property);
    return;
  }
  const width = client.width / kTwipsPerPixel;
  const height = client.height / kTwipsPerPixel;
  const scale = Math.min(innerWidth / width, innerHeight / height);
  stage.style.width = `${width}px`;
  stage.style.height = `${height}px`;
  stage.style.transform =
    `translate(${(innerWidth - width * scale) / 2}px, ${(innerHeight - height * scale) / 2}px) scale(${scale})`;
  // A hairline scaled below one pixel loses edges in some browsers, which
  // round a border to whole pixels before scaling it: never thinner than one.
  stage.style.setProperty('--hairline', `${Math.ceil(1 / scale)}px`);
}
