// The saved game in the browser's own storage, as the core keeps it
// (SaveStore): its bytes under one key of localStorage, which takes or
// refuses a write whole. A save the core could not read is moved aside
// under a key of its own with the date, never deleted. Once a game is saved
// the page asks the browser to keep its storage for good
// (navigator.storage.persist()), which it may otherwise clear when the
// device runs short of room. Storage may be refused altogether (a blocked
// site) or full: then nothing is kept, and the core says so.
const key = 'mrkodol.igra';
const asidePrefix = `${key}.nechitljiva.`;

let askedToPersist = false;

export const saves = {
  // The bytes kept, or null.
  read() {
    try { return localStorage.getItem(key); } catch { return null; }
  },

  // "" once kept; else why not, as the core reads it: "full", "denied" (storage
  // blocked for the site) or "other".
  write(bytes) {
    try {
      localStorage.setItem(key, bytes);
    } catch (error) {
      if (error?.name === 'QuotaExceededError') return 'full';
      return error?.name === 'SecurityError' ? 'denied' : 'other';
    }
    if (!askedToPersist) {
      askedToPersist = true;
      navigator.storage?.persist?.().catch(() => {});
    }
    return '';
  },

  remove() {
    try { localStorage.removeItem(key); } catch { /* nothing kept */ }
  },

  // Moved, never lost: the bytes leave their key only once kept under the other.
  keepAside() {
    try {
      const bytes = localStorage.getItem(key);
      if (bytes === null) return;
      localStorage.setItem(`${asidePrefix}${new Date().toISOString()}`, bytes);
      localStorage.removeItem(key);
    } catch { /* left where they are */ }
  },
};
