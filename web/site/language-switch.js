// The page's language: the title's switch lists each language the game
// speaks by its own name; a choice speaks the whole page at once and is
// remembered over the browser's on the next visit. `language` is what
// language.js chose before the title painted.
import { pageText } from './texts.js';

export class LanguageSwitch {
  // `relabel()` speaks the windows' own texts; `changed()` follows a switch.
  constructor(select, language, catalogue, { relabel, changed }) {
    this.select = select;
    this.language = language;
    this.catalogue = catalogue;
    this.relabel = relabel;
    select.replaceChildren(...catalogue.languages().map(({ code, name }) => {
      const option = new Option(name, code);
      option.lang = code;
      return option;
    }));
    select.addEventListener('change', () => {
      this.speak(select.value);
      changed();
      language.remember(select.value);
    });
  }

  // The page's texts, the windows' and the document in that language, at once.
  speak(code) {
    this.catalogue.use(code);
    this.language.chosen = code;
    for (const element of document.querySelectorAll('[data-text]')) element.textContent = pageText(element.dataset.text);
    document.querySelector('meta[name="description"]').content = pageText('description');
    this.relabel();
    this.select.value = code;
    this.language.mark(code);
  }
}
