// Keeps the whole game for play offline, and lets a new version in without
// breaking a game in play. Written by the build (web/publish.mjs) from web/site/sw.js.
const version = 'mrkodol-@VERSION@';
// The page once, as ./; every other file of this version.
const files = [
  './',
@FILES@];

// A name with its content's hash ("most.1f2e3d4c5b6a.jpg") never changes meaning.
const hashed = (url) => /\.[0-9a-f]{12}\.[0-9a-z]+$/.test(new URL(url).pathname);

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(version).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

// The version before this one keeps its files: a page of it may be in the
// middle of a game, which goes on under this worker and asks for them. Any
// older is gone. Caches are listed oldest first; those of the versions
// before names were hashed are named by a bare hash.
const ours = (key) => key.startsWith('mrkodol-') || /^[0-9a-f]{32}$/.test(key);
self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => keys.filter((key) => ours(key) && key !== version).slice(0, -1))
      .then((old) => Promise.all(old.map((key) => caches.delete(key))))
      .then(() => self.clients.claim()));
});

// This version's file, else the same name kept by the version before.
async function kept(request) {
  const options = { ignoreVary: true };
  return (await (await caches.open(version)).match(request, options)) ?? caches.match(request, options);
}

// The page and the manifest from the network first, so that the next load
// runs the newest version; offline from the cache, where any address of
// the page (?seme=..., index.html) is the page.
async function fresh(request) {
  try {
    return await fetch(request);
  } catch (error) {
    const response = await kept(request.mode === 'navigate' ? './' : request);
    if (!response) throw error;
    return response;
  }
}

// A hashed file from the cache first.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  event.respondWith(hashed(request.url) ? kept(request).then((response) => response ?? fetch(request)) : fresh(request));
});
