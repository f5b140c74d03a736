// The saved game and the player's options in the browser's own storage, as
// the core keeps them (SaveStore): each one's bytes under a key of
// localStorage of its own, which takes or refuses a write whole. Bytes the
// core could not read are moved aside under a key of their own with the
// date, never deleted. Once anything is kept the page asks the browser to
// keep its storage for good (navigator.storage.persist()), which it may
// otherwise clear when the device runs short of room. Storage may be refused
// altogether (a blocked site) or full: then nothing is kept, and the core
// says so.
let askedToPersist = false;

function keptUnder(key) {
  const asidePrefix = `${key}.nechitljiva.`;
  return {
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
}

export const saves = keptUnder('mrkodol.igra');
export const options = keptUnder('mrkodol.opcije');
