// What a player can read and press on a screen of the game, measured in the
// page as painted (the browser tests' checks of every layout).
import { inflateSync } from 'node:zlib';

// In the page: what a player could not read or press, as a list of faults.
// Every word's size as painted (the room's description's apart), each
// target's size, each word covered by another control drawn over it (a
// label's words, a box's whole, or a focus ring's reach) or cut by the
// screen's edge (`edges`: the safe area's insets) or by a box it lies in,
// and a page wider than the screen. With a box (or the options) open, only it counts.
export function faults({ smallest, description, target, edges }) {
  const found = [];
  const scope = document.querySelector('dialog[open]') ?? document.body;
  const shown = (e) => e.checkVisibility({ visibilityProperty: true }) && !e.closest('.offscreen');
  const text = (r) => `${Math.round(r.left)},${Math.round(r.top)} ${Math.round(r.width)}x${Math.round(r.height)}`;
  const name = (e) => e.dataset.control ?? (e.id || e.closest('[data-control], [id]')?.id) ?? e.tagName;
  const meets = (a, b, by = 0) => a.left < b.right + by - 0.5 && b.left - by + 0.5 < a.right
    && a.top < b.bottom + by - 0.5 && b.top - by + 0.5 < a.bottom;
  // Within a pixel: no glyph's ink reaches the edge of its advance.
  const within = (a, b) => a.left > b.left - 1 && a.top > b.top - 1 && a.right < b.right + 1 && a.bottom < b.bottom + 1;
  const meet = (a, b) => new DOMRect(Math.max(a.left, b.left), Math.max(a.top, b.top),
    Math.max(0, Math.min(a.right, b.right) - Math.max(a.left, b.left)), Math.max(0, Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top)));
  const range = document.createRange();
  const rectsOf = (node, from, to) => { range.setStart(node, from); range.setEnd(node, to); return [...range.getClientRects()]; };
  // What a box shows of its contents, as scaled on screen: inside its borders.
  const inside = (e) => {
    const b = e.getBoundingClientRect();
    const [sx, sy] = [e.offsetWidth ? b.width / e.offsetWidth : 1, e.offsetHeight ? b.height / e.offsetHeight : 1];
    return new DOMRect(b.left + e.clientLeft * sx, b.top + e.clientTop * sy, e.clientWidth * sx, e.clientHeight * sy);
  };
  // The boxes that cut what is in `e`, innermost first.
  const clips = (e) => {
    const all = [];
    for (let at = e; at && at !== document.documentElement; at = at.parentElement)
      if (getComputedStyle(at).overflow !== 'visible') all.push(at);
    return all;
  };
  const visible = (rect, e) => clips(e).reduce((r, clip) => meet(r, inside(clip)), rect);
  // What a control covers: a label only its words, any other its whole box.
  const covering = (e) => {
    const style = getComputedStyle(e);
    if (e.matches('.label') && style.backgroundColor === 'rgba(0, 0, 0, 0)' && parseFloat(style.borderTopWidth) === 0) {
      const words = [];
      const walk = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);
      for (let n = walk.nextNode(); n; n = walk.nextNode()) words.push(...rectsOf(n, 0, n.length));
      return words.map((r) => visible(r, e.parentElement));
    }
    return [visible(e.getBoundingClientRect(), e.parentElement)];
  };
  const focusable = 'button, a[href], input, select, [tabindex]';
  // How far a focus ring reaches beyond its control, scaled as the control is (style.css's --ring).
  const ring = parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--ring'));
  const targets = [...scope.querySelectorAll(`${focusable}, [role="option"], .portrait`)]
    .filter((e) => shown(e) && !e.disabled && !e.matches('[role="listbox"]'));
  // Pictures and monsters are drawn under every other control.
  const controls = [...scope.querySelectorAll('[data-control], #corner > *, dialog[open] *')].filter((e) => shown(e) && !e.matches('.picture, .monster'))
    .map((e) => ({ e, rects: covering(e), ring: e.matches(focusable) ? ring * (e.getBoundingClientRect().height / e.offsetHeight || 1) : 0 }));
  if (document.documentElement.scrollWidth > innerWidth + 0.5) found.push(`the page is ${document.documentElement.scrollWidth} px wide`);
  for (const e of targets) {
    const r = e.getBoundingClientRect();
    if (r.width < target - 0.5 || r.height < target - 0.5) found.push(`target ${name(e)} "${e.textContent.trim().slice(0, 20)}": ${text(r)}`);
  }
  const screen = new DOMRect(edges.left, edges.top - scrollY, innerWidth - edges.left - edges.right,
    document.documentElement.scrollHeight - edges.top - edges.bottom);
  const walker = document.createTreeWalker(scope, NodeFilter.SHOW_TEXT);
  for (let node = walker.nextNode(); node; node = walker.nextNode()) {
    const e = node.parentElement;
    if (!/\S/.test(node.data) || !shown(e) || e.closest('select, [hidden]')) continue;
    const scale = e.offsetHeight ? e.getBoundingClientRect().height / e.offsetHeight : 1;
    const size = parseFloat(getComputedStyle(e).fontSize) * scale;
    const least = e.closest('[data-part="RoomDescription"]') ? description : smallest;
    if (size < least - 0.01) found.push(`${name(e)} "${node.data.trim().slice(0, 20)}": ${size.toFixed(1)} px`);
    // The story rises through its frame, which shows only a part of it at a
    // time; the room's description at a larger text size scrolls, showing
    // the rest as it is scrolled: only what shows in them counts.
    const story = e.closest('[data-part="Story"]');
    const roomWords = e.closest('[data-part="RoomDescription"]');
    const scroller = roomWords && getComputedStyle(roomWords).overflowY === 'auto' ? roomWords : null;
    const clip = story ? inside(story.parentElement) : scroller ? inside(scroller) : null;
    for (const word of node.data.matchAll(/\S+/g)) {
      for (const r of rectsOf(node, word.index, word.index + word[0].length)) {
        if (clip && !within(r, clip)) continue;
        const where = `${name(e)} "${word[0]}" at ${text(r)}`;
        if (!within(r, screen)) found.push(`${where}: cut by the screen's edge`);
        for (const cut of clips(e)) if (cut !== story?.parentElement && cut !== scroller && !within(r, inside(cut))) found.push(`${where}: cut by ${name(cut)}`);
        for (const { e: other, rects, ring } of controls) {
          if (other.contains(e) || e.contains(other)) continue;
          if (rects.some((o) => o.width > 0 && o.height > 0 && meets(r, o, ring))) found.push(`${where}: under ${name(other)}`);
        }
      }
    }
  }
  return [...new Set(found)];
}

// Resizes the page, as a window is or a phone turns, and waits for its layout
// and the captions fitted anew: the resize is told at the next frame.
export async function resize(page, viewport) {
  await page.setViewportSize(viewport);
  await page.evaluate(() => document.fonts.ready.then(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))));
}

// The pixels of a PNG screenshot as Chromium writes it (8 bits a channel, no
// interlace): { width, height, at(x, y) } giving [r, g, b].
export function pixelsOf(png) {
  let at = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString('ascii', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || body[12] !== 0) throw new Error('a PNG of another kind');
      channels = { 0: 1, 2: 3, 4: 2, 6: 4 }[body[9]];
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const out = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const a = x >= channels ? out[y * stride + x - channels] : 0;
      const b = y > 0 ? out[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? out[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
        : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      out[y * stride + x] = (value + [0, a, b, (a + b) >> 1, paeth][filter]) & 0xff;
    }
  }
  const pixel = (x, y) => {
    const i = y * stride + x * channels;
    return channels < 3 ? [out[i], out[i], out[i]] : [out[i], out[i + 1], out[i + 2]];
  };
  return { width, height, at: pixel };
}
