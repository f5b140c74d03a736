// The rooms a move can lead to, as the game lists them, fetched and decoded
// ahead so that the move only paints. Each kept, since a picture no one
// holds may be collected with its load cut short.
import { showPicture } from './layout.js';

const fetched = new Map();

export function fetchAhead(paths) {
  for (const path of paths) {
    if (fetched.has(path)) continue;
    const img = new Image();
    showPicture(img, path);
    img.decode().catch(() => {});
    fetched.set(path, img);
  }
}
