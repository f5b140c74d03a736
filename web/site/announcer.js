// The live region a screen reader reads out: the game's news, one notice at
// a time, since a second would cut the first short; emptied first, the
// region tells the same words again.
export class Announcer {
  constructor(region) {
    this.region = region;
  }

  say(news) {
    this.region.textContent = '';
    requestAnimationFrame(() => { this.region.textContent = news; });
  }
}
