// The game's message and input boxes, in the page's one modal dialog: a
// message with OK (an alertdialog), a prompt with its text field, OK and
// "Odustani" (a dialog). A box is shown once, by its number, and the
// player's answer goes back with that number: closed, or the word typed,
// empty on cancel. The core's notices (a saved game that could not be read
// or kept) are shown as its messages are, answered to nobody, one at a
// time; the game's box that comes meanwhile waits until they are read.
// Once the boxes are read, the focus goes back where it was before the first.
// Under an input box's field stand the words the game offers, each a button
// that fills the field with its word, which the player still answers.
import { pageText } from './texts.js';

const $ = (id) => document.getElementById(id);

export class Boxes {
  constructor(dialog, answer) {
    this.dialog = dialog;
    this.answer = answer;
    this.shown = 0;
    this.returnFocus = null;
    this.noticeTold = 0;
    this.notices = [];
    this.telling = false;  // a notice is shown
    this.waiting = null;   // the game's box that came meanwhile
    $('box-form').addEventListener('submit', (event) => { event.preventDefault(); this.close(true); });
    $('box-cancel').addEventListener('click', () => this.close(false));
    dialog.addEventListener('cancel', (event) => { event.preventDefault(); this.close(false); });
  }

  get open() {
    return this.dialog.open;
  }

  // The box the screen describes: shown if it is new, put away if there is none.
  show(box) {
    if (this.telling) {
      this.waiting = box;
      return;
    }
    const { kind, text, id, offered } = box;
    if (kind === 'none') {
      if (this.dialog.open) this.dialog.close();
      this.tellNext();
      return;
    }
    if (id === this.shown) return;
    this.shown = id;
    this.display(kind, text, offered);
  }

  // A notice of the core's, new by its number, once the game's box open now is read.
  tell({ text, id }) {
    if (id === this.noticeTold) return;
    this.noticeTold = id;
    this.notices.push(text);
    if (!this.dialog.open) this.tellNext();
  }

  tellNext() {
    if (this.notices.length === 0) return false;
    this.telling = true;
    this.display('message', this.notices.shift());
    return true;
  }

  display(kind, text, offered = []) {
    const box = this.dialog;
    if (!box.open && !box.contains(document.activeElement)) this.returnFocus = document.activeElement;
    box.className = kind;
    box.setAttribute('role', kind === 'message' ? 'alertdialog' : 'dialog');
    const words = $(kind === 'message' ? 'box-text' : 'box-prompt');
    words.textContent = text;
    box.setAttribute('aria-labelledby', words.id);
    $('box-input').value = '';
    this.offer(kind === 'input' ? offered : []);
    if (!box.open) box.showModal();
    (kind === 'message' ? $('box-ok') : $('box-input')).focus();
  }

  // A word pressed fills the field; the field keeps the focus (and a phone
  // its keyboard), so Enter or the keyboard's Go still answers.
  offer(words) {
    const group = $('box-words');
    const input = $('box-input');
    group.setAttribute('aria-label', pageText('offered'));
    group.replaceChildren(...words.map((word) => {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = word;
      button.addEventListener('mousedown', (event) => event.preventDefault());
      button.addEventListener('click', () => {
        input.value = word;
        input.focus();
      });
      return button;
    }));
    group.hidden = words.length === 0;
  }

  close(ok) {
    if (!this.dialog.open) return;
    if (this.telling) {
      this.telling = false;
      this.dialog.close();
      if (this.tellNext()) return;
      const waiting = this.waiting;
      this.waiting = null;
      if (waiting && waiting.kind !== 'none') this.show(waiting);
      else this.giveFocusBack();
      return;
    }
    const word = ok && this.dialog.className === 'input' ? $('box-input').value : '';
    this.dialog.close();
    this.answer(this.shown, word);
  }

  // The boxes are read: the focus back where it was, if that is still there.
  giveFocusBack() {
    const back = this.returnFocus;
    this.returnFocus = null;
    if (back && back.isConnected && !back.disabled && !back.closest('[hidden]')) back.focus();
  }
}
