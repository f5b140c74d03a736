// Lays the title screen out at build time from the core's design table
// (design.json): its markup into index.html and its places into title.css,
// in shares of the window, which CSS alone scales to the browser's; so the
// title paints before any script has run.
//   node prerender.mjs design.json index.html SITE_DIR
import { readFileSync, writeFileSync } from 'node:fs';
import { controlOf, overPicture, percent, showPicture } from './site/layout.js';

const [designFile, templateFile, site] = process.argv.slice(2);
const design = JSON.parse(readFileSync(designFile, 'utf8'));
const window = design.titleScreen;

const escaped = (text) => String(text).replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);
const attributes = (pairs) => Object.entries(pairs).map(([k, v]) => (v === true ? ` ${k}` : ` ${k}="${escaped(v)}"`)).join('');

// Each control as the title shows it, by what it is: [tag, attributes,
// text], or null for those that show nothing. The music switch's caption
// labels it by its id, its design name.
const musicSwitch = controlOf(window, 'MusicSwitch').name;
function markup(control) {
  const caption = control.caption;
  switch (control.part) {
    case 'StoryFrame': return ['div', { class: 'frame', id: control.name, 'aria-label': control.accessibleName }, ''];
    case 'Story': return ['div', { class: 'label over' }, design.title.story];
    case 'Invitation': return ['div', { class: 'label over' }, design.title.invitation];
    case 'GameName': return ['div', { class: 'label over' }, caption];
    case 'MusicCaption': return ['label', { class: 'over', for: musicSwitch }, caption];
    case 'Difficulty':
      return ['input', { class: 'over', type: 'range', min: design.title.easiest, max: design.title.hardest, step: 1,
                         value: design.title.easiest, 'aria-label': control.accessibleName, title: caption }, null];
    case 'MusicSwitch': return ['input', { class: 'over', type: 'checkbox', id: control.name }, null];
    case 'Start':
    case 'Exit':
    case 'Options': return ['button', { class: 'over', type: 'button' }, caption];
    // Shown only while a saved game waits (title.js).
    case 'Continue': return ['button', { class: 'over', type: 'button', hidden: true }, caption];
    // Stops the story and sets it moving again (title.js).
    case 'StoryStop': return ['button', { class: 'over', type: 'button', 'aria-controls': controlOf(window, 'StoryFrame').name }, caption];
    case 'Estate': {
      const img = {};
      showPicture(img, control.picture);
      return ['img', { class: 'picture', alt: design.pictures[control.picture], fetchpriority: 'high', src: img.src, srcset: img.srcset }, null];
    }
    default: return null;
  }
}

const { width, height } = window.client;
const estate = controlOf(window, 'Estate').box;
// Each control's place and face size as style.css lays them out (--x, --y, --w, --h, --size: layout.js).
let css = `/* The title screen's places, written by the build from the design table. */
#title { --shape: ${width} / ${height}; }
`;
const html = new Map();
const byName = new Map(window.controls.map((c) => [c.name, c]));
// How far, in twips, each control that takes focus reaches over the right of a text's box.
const reachedUnder = ({ box: b, frame }) => window.tabOrder.map((name) => byName.get(name).box)
  .filter((o) => !frame && o.left > b.left && o.left < b.left + b.width && o.top < b.top + b.height && b.top < o.top + o.height)
  .map((o) => b.left + b.width - o.left);
for (const control of window.controls) {
  const made = markup(control);
  if (!made) continue;
  const [tag, pairs, text] = made;
  const classes = ['control', control.name, pairs.class, control.face && `face-${control.face}`].filter(Boolean).join(' ');
  const open = `<${tag}${attributes({ ...pairs, class: classes, 'data-control': control.name, 'data-part': control.part })}>`;
  html.set(control.name, { open, text, tag, frame: control.frame, children: [] });
  // Within its frame, if it has one; a face's size in shares of the window's width.
  const outer = control.frame ? byName.get(control.frame).box : { width, height };
  const b = control.box;
  const rules = [`--x: ${percent(b.left, outer.width)};`, `--y: ${percent(b.top, outer.height)};`,
                 `--w: ${percent(b.width, outer.width)};`, `--h: ${percent(b.height, outer.height)};`];
  if (control.points) rules.push(`--size: ${+((100 * control.points * 20) / width).toFixed(4)}cqw;`);
  if (control.weight !== 400) rules.push(`font-weight: ${control.weight};`);
  // The estate's shape, and the game's name over it in shares of it, for a small screen's layout.
  const over = control.part === 'GameName' ? Object.entries(overPicture(b, estate)).map(([k, v]) => `${k}: ${v};`) : [];
  if (tag === 'img' || over.length) rules.push(`--aspect: ${b.width} / ${b.height};`, ...over);
  // A text whose box reaches under a control beside it (the invitation under
  // START) keeps its words out from under it and its focus ring (style.css).
  const under = tag === 'div' || tag === 'label' ? Math.max(0, ...reachedUnder(control)) : 0;
  if (under) rules.push(`--under: calc(${+((100 * under) / width).toFixed(4)}cqw + var(--ring));`);
  css += `#title [data-control="${control.name}"] { ${rules.join(' ')} }\n`;
}
// Framed controls inside their frame; those that take focus last, in the tab order.
const focusable = new Set(window.tabOrder);
const top = [];
for (const [name, item] of html) {
  if (focusable.has(name)) continue;
  if (item.frame && html.has(item.frame)) html.get(item.frame).children.push(item);
  else top.push(item);
}
for (const name of window.tabOrder) if (html.has(name)) top.push(html.get(name));
const render = (item) => item.text === null ? item.open
  : `${item.open}${escaped(item.text)}${item.children.map(render).join('')}</${item.tag}>`;

const section = `<section id="title" class="window" aria-label="Mrkodol" data-width="${window.client.width}" data-height="${window.client.height}">\n` +
  top.map((item) => `  ${render(item)}\n`).join('') + '</section>';
const template = readFileSync(templateFile, 'utf8');
const marker = /<section id="title"[^>]*><\/section>/;
if (!marker.test(template)) throw new Error(`${templateFile} has no empty title section`);
// The languages the game speaks, for language.js to choose from before the title paints.
const root = /<html([^>]*)>/;
if (!root.test(template)) throw new Error(`${templateFile} has no <html> element`);
writeFileSync(`${site}/index.html`, template.replace(marker, section)
  .replace(root, `<html$1 data-languages="${escaped(design.languages.join(' '))}">`));
writeFileSync(`${site}/title.css`, css);
