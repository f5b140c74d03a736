// The pictures and sounds by the names the core gives them (resursi/most.jpg)
// to the names the site serves them by, their content's hash in each
// (resursi/most.1f2e3d4c5b6a.jpg), so that a name never changes meaning.
// The build writes the table into the page (web/publish.mjs), where a new
// picture renames no script; where there is none (as written, or at the
// build's prerender), every name is its own.
const table = globalThis.document?.getElementById('files');
const names = new Map(Object.entries(table ? JSON.parse(table.textContent) : {}));

export const siteFile = (name) => names.get(name) ?? name;
