// The player's options in a dialog of their own, which "Opcije" opens on
// either window: the music's and the other sounds' volumes, the captions,
// the calmer scares, the still text and the text's size, as the core keeps
// them (the screen description's `options`). OK hands them to the core,
// which puts them in force and keeps them; "Odustani" or Escape changes
// nothing. A value the player did not touch stays as it was kept, even one
// its slider cannot stand on (a size of 130 % on a slider of steps of 25).
// Once it closes, the focus goes back to the button that opened it.
import { pageText } from './texts.js';

const numbers = ['musicVolume', 'effectsVolume', 'textSize'];
const flags = ['captions', 'calmerScares', 'stillText'];

export class OptionsDialog {
  constructor(dialog, core) {
    this.dialog = dialog;
    this.core = core;
    this.form = dialog.querySelector('form');
    this.opener = null;
    this.kept = null;   // the options as the dialog opened on them
    this.shown = null;  // each number as its slider first stood
    for (const name of numbers) this.field(name).addEventListener('input', () => this.tell(name));
    this.form.addEventListener('submit', (event) => { event.preventDefault(); this.close(true); });
    dialog.querySelector('#options-cancel').addEventListener('click', () => this.close(false));
    dialog.addEventListener('cancel', (event) => { event.preventDefault(); this.close(false); });
  }

  field(name) {
    return this.form.elements.namedItem(name);
  }

  // A slider's value as its words say it ("70 %"), beside it and to a screen reader.
  tell(name) {
    const input = this.field(name);
    const said = pageText('percent').replace('%1', input.value);
    input.setAttribute('aria-valuetext', said);
    input.nextElementSibling.textContent = said;
  }

  // Opened by `opener`, on the options as they stand.
  open(opener) {
    if (this.dialog.open) return;
    this.opener = opener;
    this.kept = this.core.screen().options;
    this.shown = {};
    for (const name of numbers) {
      this.field(name).value = String(this.kept[name]);
      this.shown[name] = this.field(name).value;
      this.tell(name);
    }
    for (const name of flags) this.field(name).checked = this.kept[name];
    this.dialog.showModal();
    this.field(numbers[0]).focus();
  }

  // The focus goes back first: a word the core says about keeping them
  // (a storage that refuses) returns it there too.
  close(ok) {
    if (!this.dialog.open) return;
    this.dialog.close();
    const back = this.opener;
    this.opener = null;
    if (back?.isConnected && !back.closest('[hidden]')) back.focus();
    if (!ok) return;
    const set = { ...this.kept };
    for (const name of numbers) {
      const now = this.field(name).value;
      if (now !== this.shown[name]) set[name] = Number(now);
    }
    for (const name of flags) set[name] = this.field(name).checked;
    this.core.setOptions(set);
  }
}
