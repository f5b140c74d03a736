// The texts of the design, the game and the page (design.texts by name), in
// the language spoken: the catalogues are the core's, the page keeps none.
let catalogue = null;  // the core's languages(), use(code) and tr(msgid)
let pageTexts = null;

export function useCatalogue(core, design) {
  catalogue = core;
  pageTexts = design.texts;
}

export const say = (msgid) => catalogue.tr(msgid);
export const pageText = (name) => say(pageTexts[name]);
