// The texts of the design, the game and the page (design.texts by name), in
// the language spoken: the catalogues are the core's, the page keeps none.
let catalogue = null;  // the core's languages(), use(code) and tr(msgid)
let pageTexts = null;
let pictureTexts = null;

export function useCatalogue(core, design) {
  catalogue = core;
  pageTexts = design.texts;
  pictureTexts = design.pictures;
}

export const say = (msgid) => catalogue.tr(msgid);
export const pageText = (name) => say(pageTexts[name]);
// What a picture of the windows' designs shows, by its path.
export const pictureText = (path) => say(pictureTexts[path]);
