// The saved game as a file of the player's, on the title: "Izvezi igru"
// downloads the bytes the browser keeps, "Uvezi igru" hands the core a file
// the player chooses, read as a kept game is (Session::bringIn): so a game
// moves between a phone and a desktop, or into the windows' state folder,
// whose file holds the same bytes. They sit in the page's corner above the
// language switch, where they cover none of the title, and take focus
// after its controls.
import { saves } from './saves.js';

// Plain text, which any device opens and moves.
const fileName = 'mrkodol-sachuvana-igra.txt';
// Far longer than any save: the core refuses what is longer than a save, unread.
const mostRead = 64 * 1024;

export class SavedFile {
  // `brought()`: a file was taken as the saved game.
  constructor(group, core, brought) {
    this.group = group;
    this.exportButton = group.querySelector('#export');
    const importButton = group.querySelector('#import');
    const chooser = group.querySelector('#import-file');
    this.exportButton.addEventListener('click', () => this.download());
    importButton.addEventListener('click', () => chooser.click());
    chooser.addEventListener('change', async () => {
      const file = chooser.files[0];
      chooser.value = '';
      if (!file) return;
      // A file that cannot be read is as good as empty, which the core refuses.
      const bytes = await file.slice(0, mostRead).text().catch(() => '');
      if (core.bringIn(bytes)) brought();
    });
  }

  // Only on the title; the export only while a saved game is kept.
  show(onTitle, savedGame) {
    this.group.hidden = !onTitle;
    this.exportButton.hidden = !(savedGame && saves.read() !== null);
  }

  download() {
    const bytes = saves.read();
    if (bytes === null) return;
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
    link.download = fileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 0);
  }
}
