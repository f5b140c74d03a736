// The backpack's lines as a listbox, its options picked by a click, the
// arrow keys, Home and End. The game keeps the lines and the one picked; a
// pick goes to the game (`pick(line)`) and comes back drawn (show).
export class Backpack {
  // `name`: the control's, which each option's id begins with.
  constructor(name, label, pick) {
    this.name = name;
    this.pick = pick;
    this.lines = [];
    this.selected = -1;
    const list = document.createElement('ul');
    list.className = 'listbox over';
    list.role = 'listbox';
    list.tabIndex = 0;
    list.setAttribute('aria-label', label);
    list.addEventListener('keydown', (event) => this.key(event));
    // Tabbed into, the list starts on its first line, so the line heard is
    // the line used; a click picks its own line.
    list.addEventListener('focus', () => {
      if (this.selected < 0 && list.matches(':focus-visible')) this.select(0);
    });
    this.list = list;
  }

  show(lines, selected) {
    const same = lines.join('\n') === this.lines.join('\n');
    if (same && selected === this.selected) return;
    this.selected = selected;
    if (same) {
      this.mark();
      return;
    }
    this.lines = lines;
    this.list.replaceChildren(...lines.map((line, i) => {
      const option = document.createElement('li');
      option.role = 'option';
      option.id = `${this.name}-${i}`;
      option.textContent = line;
      option.addEventListener('click', () => this.select(i));
      return option;
    }));
    this.mark();
  }

  select(i) {
    if (i >= 0 && i < this.lines.length) this.pick(i);
  }

  mark() {
    [...this.list.children].forEach((option, i) => option.setAttribute('aria-selected', String(i === this.selected)));
    if (this.selected >= 0) {
      this.list.setAttribute('aria-activedescendant', `${this.name}-${this.selected}`);
      this.list.children[this.selected].scrollIntoView({ block: 'nearest' });
    } else {
      this.list.removeAttribute('aria-activedescendant');
    }
  }

  key(event) {
    const last = this.lines.length - 1;
    const next = { ArrowDown: this.selected + 1, ArrowUp: this.selected < 0 ? last : this.selected - 1, Home: 0, End: last }[event.key];
    if (next === undefined || last < 0) return;
    event.preventDefault();
    this.select(Math.max(0, Math.min(last, next)));
  }
}
