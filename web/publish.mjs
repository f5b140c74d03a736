// Lays the site out as a host serves it, from the build's plain folder
// (every file under the name the sources give it) into SITE:
// - every file but the page, the service worker and the manifest named by
//   its content's hash ("core.1f2e3d4c5b6a.wasm"), so that a name never
//   changes meaning and a host may let browsers keep the file for ever; the
//   names in the page, the styles, the scripts and the manifest rewritten to
//   match, and the pictures' and sounds' names written into a table in the
//   page, where files.js looks up the names the core asks for;
// - beside each file that compresses, its brotli and gzip twins, made by
//   Debian's brotli and gzip at their best, for the server to send as they are;
// - the service worker, which keeps this version's files for play offline;
// - every file readable by all (0644, folders 0755), whatever the umask;
// - nothing else: an earlier build's files are removed.
//   node publish.mjs PLAIN SITE
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import {
  chmodSync, existsSync, mkdirSync, readdirSync, readFileSync, renameSync, rmdirSync, statSync, unlinkSync, writeFileSync,
} from 'node:fs';
import { posix } from 'node:path';

const [plain, site] = process.argv.slice(2);
if (!plain || !site) throw new Error('usage: node publish.mjs PLAIN SITE');
const template = new URL('./site/sw.js', import.meta.url);

// Loaded by their own names: the page, which names all else; the service
// worker, which browsers look for there; the manifest, which installs the game.
const fixed = new Set(['index.html', 'manifest.webmanifest', 'sw.js']);
// Files that may name others.
const naming = /\.(html|css|js|webmanifest)$/;
// What the page asks for by the names the core gives: pictures and sounds.
const lookedUp = /\.(jpg|gif|png|svg|mp3)$/;
const compressible = /\.(html|css|js|json|wasm|svg|webmanifest|ttf|otf)$/;
// Where the table goes in the page: a data block, which no policy counts as a script.
const tableMarker = '<script type="application/json" id="files">{}</script>';

const sha = (bytes) => createHash('sha256').update(bytes).digest('hex');
const withHash = (file, hash) => file.replace(/(\.[^./]+)?$/, (ext) => `.${hash.slice(0, 12)}${ext}`);

function walk(dir, under = '') {
  return readdirSync(`${dir}/${under}`, { withFileTypes: true }).flatMap((entry) => {
    const file = under ? `${under}/${entry.name}` : entry.name;
    return entry.isDirectory() ? walk(dir, file) : [file];
  });
}

const files = walk(plain).filter((file) => file !== 'sw.js').sort();
if (!files.includes('index.html')) throw new Error(`${plain} has no index.html`);
const contents = new Map(files.map((file) => [file, readFileSync(`${plain}/${file}`)]));
const names = new Map();

// The files each file names, by their paths from its folder, maybe after
// "./": in a script or the manifest a whole quoted string, in a style a
// url(), in the page an href, a src or a srcset's candidate. Comments and
// prose are no names.
const escape = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
const places = {
  js: (names) => `(?<=(["'\`]))(?<dot>\\./)?(?<name>${names})(?=\\1)`,
  webmanifest: (names) => `(?<=")(?<dot>\\./)?(?<name>${names})(?=")`,
  css: (names) => `(?<=url\\(\\s*["']?)(?<dot>\\./)?(?<name>${names})(?=["']?\\s*\\))`,
  html: (names) => `(?<=\\s(?:href|src|srcset)="(?:[^"]*,\\s*)?)(?<dot>\\./)?(?<name>${names})(?=[\\s",])`,
};
const finders = new Map();
function finder(from) {
  const dir = posix.dirname(from);
  const kind = from.replace(/^.*\./, '');
  const key = `${dir} ${kind}`;
  if (!finders.has(key)) {
    const byPath = new Map(files.filter((f) => !fixed.has(f)).map((f) => [posix.relative(dir, f), f]));
    const alternatives = [...byPath.keys()].sort((a, b) => b.length - a.length).map(escape).join('|');
    finders.set(key, { byPath, pattern: new RegExp(places[kind](alternatives), 'g') });
  }
  return finders.get(key);
}
const named = new Map(files.filter((file) => naming.test(file)).map((file) => {
  const { byPath, pattern } = finder(file);
  return [file, new Set([...contents.get(file).toString().matchAll(pattern)].map((m) => byPath.get(m.groups.name)))];
}));

// Every file is named by the hash of its content as published: those that
// name no other first, then each after the files it names, whose names it
// then holds. So a changed core renames core.js and the scripts that import
// it, and nothing else. Files that name each other in a cycle share the
// hash of them all, taken before their names of each other are rewritten,
// which those names then follow from.
for (const file of files) if (!named.has(file)) names.set(file, withHash(file, sha(contents.get(file))));

// The pictures and sounds by the names the core gives them, to their names here.
const table = Object.fromEntries(files.filter((f) => lookedUp.test(f)).map((f) => [f, names.get(f)]));

// A file's text with the names it gives rewritten, but those of `keep`.
function published(file, keep = new Set()) {
  if (!named.has(file)) return contents.get(file);
  const { byPath, pattern } = finder(file);
  const dir = posix.dirname(file);
  let text = contents.get(file).toString().replace(pattern, (whole, ...match) => {
    const { dot, name } = match.at(-1);
    const target = byPath.get(name);
    return keep.has(target) ? whole : `${dot ?? ''}${posix.relative(dir, names.get(target))}`;
  });
  if (file === 'index.html') {
    if (!text.includes(tableMarker)) throw new Error(`index.html has no ${tableMarker}`);
    text = text.replace(tableMarker, tableMarker.replace('{}', JSON.stringify(table)));
  }
  return Buffer.from(text);
}

const output = new Map(files.filter((f) => !named.has(f)).map((f) => [f, contents.get(f)]));
function nameGroup(group) {
  const cycle = group.length > 1 || named.get(group[0]).has(group[0]);
  if (!cycle) {
    const [file] = group;
    output.set(file, published(file));
    names.set(file, fixed.has(file) ? file : withHash(file, sha(output.get(file))));
    return;
  }
  const inside = new Set(group);
  const joint = sha(group.sort().map((f) => `${f}\n${published(f, inside)}`).join('\n'));
  for (const file of group) names.set(file, withHash(file, sha(`${joint}\n${file}`)));
  for (const file of group) output.set(file, published(file));
}

// Tarjan's strongly connected components: each is done after all it reaches.
const order = new Map();
const low = new Map();
const stack = [];
function visit(file) {
  order.set(file, order.size);
  low.set(file, order.get(file));
  stack.push(file);
  for (const next of named.get(file) ?? []) {
    if (!named.has(next)) continue;
    if (!order.has(next)) visit(next);
    if (stack.includes(next)) low.set(file, Math.min(low.get(file), low.get(next)));
  }
  if (low.get(file) === order.get(file)) nameGroup(stack.splice(stack.indexOf(file)));
}
for (const file of named.keys()) if (!order.has(file)) visit(file);

// Written whole or not at all, readable by all; a file already there under
// the same name is the same file, or (the fixed names) compared first.
const kept = new Set();
function write(name, bytes) {
  kept.add(name);
  const to = `${site}/${name}`;
  const dir = posix.dirname(to);
  mkdirSync(dir, { recursive: true });
  const same = existsSync(to) && (!fixed.has(name) || readFileSync(to).equals(bytes));
  if (!same) {
    writeFileSync(`${to}.part`, bytes);
    renameSync(`${to}.part`, to);
  }
  chmodSync(to, 0o644);
  return !same;
}

const tool = (command, args, file) => {
  const run = spawnSync(command, [...args, file], { maxBuffer: 1 << 28 });
  if (run.status !== 0) throw new Error(`${command} ${file}: ${run.error ?? run.stderr}`);
  return run.stdout;
};

// Each twin made again when its file changed, or when it is missing or older.
function compress(name, changed) {
  const file = `${site}/${name}`;
  for (const [suffix, command, args] of [['.br', 'brotli', ['--best', '--stdout']], ['.gz', 'gzip', ['--best', '--no-name', '--stdout']]]) {
    const twin = `${file}${suffix}`;
    kept.add(`${name}${suffix}`);
    if (changed || !existsSync(twin) || statSync(twin).mtimeMs < statSync(file).mtimeMs) {
      writeFileSync(`${twin}.part`, tool(command, args, file));
      renameSync(`${twin}.part`, twin);
    }
    chmodSync(twin, 0o644);
  }
}

const sums = [];
for (const file of files) {
  const bytes = output.get(file);
  const name = names.get(file);
  const changed = write(name, bytes);
  if (compressible.test(name)) compress(name, changed);
  sums.push(`${name}:${sha(bytes)}`);
}

// The service worker: this version's files, and a version that changes
// whenever one of them does, so that browsers install it anew.
const worker = readFileSync(template, 'utf8')
  .replace('@VERSION@', sha(sums.join('\n')).slice(0, 16))
  .replace('@FILES@', [...names.values()].filter((name) => name !== 'index.html').sort().map((name) => `  '${name}',\n`).join(''));
compress('sw.js', write('sw.js', Buffer.from(worker)));

// Nothing but this version, every folder open to all.
function tidy(under = '') {
  const dir = under ? `${site}/${under}` : site;
  for (const entry of readdirSync(dir, { withFileTypes: true })) {
    const name = under ? `${under}/${entry.name}` : entry.name;
    if (entry.isDirectory()) {
      tidy(name);
      if (readdirSync(`${site}/${name}`).length === 0) rmdirSync(`${site}/${name}`);
    } else if (!kept.has(name)) {
      unlinkSync(`${site}/${name}`);
    }
  }
  chmodSync(dir, 0o755);
}
tidy();
