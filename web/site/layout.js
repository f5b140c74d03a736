// The windows laid out from the core's design table: every control at its
// designed place and face, in twips, on a stage scaled to the browser.
import { siteFile } from './files.js';

export const kTwipsPerPixel = 15;

const px = (twips) => `${twips / kTwipsPerPixel}px`;

export function place(element, box) {
  element.style.left = px(box.left);
  element.style.top = px(box.top);
  element.style.width = px(box.width);
  element.style.height = px(box.height);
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
    place(element, control.box);
    if (control.face) element.classList.add(`face-${control.face}`);
    if (control.points) element.style.fontSize = `${control.points}pt`;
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

// Scales the stage to the browser's window, its shape kept, black around it.
export function fit(stage, client) {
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
