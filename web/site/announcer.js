// The live region a screen reader reads out: the game's news and what its
// pictures and sounds said, one notice at a time, since a second would cut
// the first short; emptied first, the region tells the same words again.
// What comes while a box is open waits until it closes: a modal box leaves
// the page behind it out of a screen reader's reach.
export class Announcer {
  constructor(region) {
    this.region = region;
    this.held = '';
    this.boxOpen = false;
    this.frame = 0;
  }

  say(words, boxOpen = false) {
    if (words) this.held = this.held ? `${this.held} ${words}` : words;
    this.boxOpen = boxOpen;
    if (boxOpen || !this.held || this.frame) return;
    this.region.textContent = '';
    this.frame = requestAnimationFrame(() => {
      this.frame = 0;
      if (this.boxOpen) return;
      this.region.textContent = this.held;
      this.held = '';
    });
  }
}
