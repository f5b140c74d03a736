// Chooses the page's language before the title paints, so that a player of
// another language never sees the prerendered Serbian first: ?jezik= (as
// mrkodol-tekst's --jezik), else the player's own choice on an earlier visit,
// else the first of the browser's languages the game speaks, else Serbian,
// the source. The build writes the languages into <html data-languages>,
// the source first. A classic script, run before the body is parsed; the
// page reads the choice and speaks it once the core is up (language-switch.js).
(() => {
  const html = document.documentElement;
  const spoken = html.dataset.languages.split(' ');
  const sourceTag = html.lang;
  const key = 'mrkodol.jezik';
  const known = (code) => (spoken.includes(code) ? code : null);
  const primary = (tag) => known(String(tag).toLowerCase().split('-')[0]);

  // Storage may be refused (a blocked site, a private window): then nothing is remembered.
  let remembered = null;
  try { remembered = localStorage.getItem(key); } catch { /* nothing remembered */ }

  const language = {
    source: spoken[0],
    chosen: known(new URLSearchParams(location.search).get('jezik')) ?? known(remembered)
      ?? (navigator.languages ?? [navigator.language]).map(primary).find(Boolean) ?? spoken[0],
    // The document marked as written in that language, and shown.
    mark(code) {
      html.lang = code === this.source ? sourceTag : code;
      html.classList.toggle('translating', false);
    },
    remember(code) {
      try { localStorage.setItem(key, code); } catch { /* not remembered */ }
    },
  };
  language.mark(language.chosen);
  // The title's Serbian stays unseen until it is spoken in the chosen language.
  if (language.chosen !== language.source) html.classList.add('translating');
  window.mrkodolLanguage = language;
})();
