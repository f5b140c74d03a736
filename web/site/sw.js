// Keeps the whole game for play offline, and lets a new version in without
// breaking a game in play. Written by the build (web/publish.mjs) from web/site/sw.js.
const version = 'mrkodol-@VERSION@';
// The page once, as ./; every other file of this version.
const files = [
  './',
@FILES@];

// A name with its content's hash ("most.1f2e3d4c5b6a.jpg") never changes meaning.
const hashed = (url) => /\.[0-9a-f]{12}\.[0-9a-z]+$/.test(new URL(url).pathname);

// A version that could not keep all its files keeps none: an empty cache
// would pass for the version before when the next one comes in.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(version).then((cache) => cache.addAll(files))
    .catch(async (error) => {
      await caches.delete(version);
      throw error;
    })
    .then(() => self.skipWaiting()));
});

// The caches this worker keeps, deletes and reads: ours alone, whatever
// else this origin's other pages keep. Listed oldest first.
const ours = (key) => /^mrkodol-[0-9a-f]{16}$/.test(key);
const oursBefore = async () => (await caches.keys()).filter((key) => ours(key) && key !== version);

// The version before this one keeps its files: a page of it may be in the
// middle of a game, which goes on under this worker and asks for them.
// That is the newest of our other caches that holds a whole version (its
// page: addAll keeps all or nothing): an install cut short leaves an empty
// one, as every failed one did under the workers before this. Every other
// of ours is gone.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const others = await oursBefore();
    const whole = await Promise.all(others.map((key) => caches.match('./', { cacheName: key })));
    const before = others.filter((key, i) => whole[i]).pop();
    await Promise.all(others.filter((key) => key !== before).map((key) => caches.delete(key)));
    await self.clients.claim();
  })());
});

// This version's file, else the same name kept by the version before.
async function kept(request) {
  const found = (key) => caches.match(request, { ignoreVary: true, cacheName: key });
  const mine = await found(version);
  if (mine) return mine;
  for (const key of (await oursBefore()).reverse()) {
    const response = await found(key);
    if (response) return response;
  }
  return undefined;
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
