// The site kept for working offline: every file of one build, in a cache named by that
// build's version, so that a page is served from one build only. The build writes the
// version (a digest of every file) and the list of files in.
//
// A new build is found by the browser at a load with a network; it is fetched whole into a
// cache of its own while the page goes on with the old one. At the next load of a page, if
// no other page of the site is open in another tab or window, the old worker serves it and
// everything it asks for from the new cache, and hands over to the new worker, which then
// drops the old cache. While another page is open, every page stays on the old build.
//
// A build that cannot be fetched whole leaves no cache behind. When the server refused one
// of its files, a note keeps its version and when: the browser looks for a new build at
// every load, and for a day that build is then given up at once, with nothing fetched,
// while another build is tried at once. A first visit is no different: its page works from
// the server meanwhile, only not offline, and a file put up later is found by the next
// day's try. A line that dropped midway leaves no note, so the next load tries again.
const VERSION = '@SITE_VERSION@';
const FILES = [@SITE_FILES@];
const PREFIX = 'algoritmi-';
const CACHE = `${PREFIX}${VERSION}`;
const INDEX = new URL('index.html', self.registration.scope).href;

const FAILED = `${PREFIX}failed`;  // the note of the last build given up, kept across builds
const FAILED_NOTE = new URL('install-failed', self.registration.scope).href;
const RETRY_MS = 24 * 3600 * 1000;

async function failedLately() {
  try {
    const note = await caches.match(FAILED_NOTE, { cacheName: FAILED });
    if (!note) return false;
    const { version, failedAt } = await note.json();
    const age = Date.now() - failedAt;
    return version === VERSION && age >= 0 && age < RETRY_MS;  // a clock set back tries again
  } catch {
    return false;  // a damaged note is no reason to give up a build
  }
}

async function keepBuild() {
  if (await failedLately()) throw new Error(`build ${VERSION} could not be fetched whole lately`);
  const cache = await caches.open(CACHE);
  const stop = new AbortController();
  try {
    await Promise.all(FILES.map(async (file) => {
      // Straight from the server, never from the browser's own cache of an older build.
      const request = new Request(file, { cache: 'reload', signal: stop.signal });
      const response = await fetch(request);
      if (!response.ok) throw Object.assign(new Error(`${file}: ${response.status}`), { answered: true });
      await cache.put(request, response);
    }));
  } catch (error) {
    stop.abort();  // the rest would be fetched for nothing
    // A worker changed alone keeps the version, and so the cache the old one serves from.
    const inUse = await Promise.all([self.registration.active, self.registration.waiting].filter(Boolean).map(cacheOf));
    if (!inUse.includes(CACHE)) await caches.delete(CACHE).catch(() => {});
    // Only the server's own refusal is noted: a line that dropped midway may well hold at
    // the next load.
    if (error.answered) {
      const note = new Response(JSON.stringify({ version: VERSION, failedAt: Date.now() }));
      await caches.open(FAILED).then((notes) => notes.put(FAILED_NOTE, note)).catch(() => {});
    }
    throw error;
  }
  await caches.delete(FAILED).catch(() => {});
}

self.addEventListener('install', (event) => {
  event.waitUntil(keepBuild());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE && name !== FAILED) await caches.delete(name);
    }
    await self.clients.claim();  // the page that brought the first build in uses it at once
  })());
});

// The old worker asks a newer one, once it is installed, for its cache's name, then lets it
// take over.
self.addEventListener('message', (event) => {
  if (event.data === 'cache-name' && event.ports[0]) event.ports[0].postMessage(CACHE);
  if (event.data === 'take-over') self.skipWaiting();
});

function cacheOf(worker) {
  return new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = (event) => resolve(event.data);
    worker.postMessage('cache-name', [channel.port2]);
    setTimeout(() => resolve(null), 2000);
  });
}

let handedTo = null;  // the newer build's cache, once this worker has handed the site over

// Whether a page of the site other than the one this navigation replaces is open, in
// another tab or window, whichever worker it has. The page being opened is not listed yet;
// the one replaced (a reload, or an address typed into the same tab) is: Chromium names it
// as the navigation's client, Firefox as the client it replaces.
async function otherPageOpen(event) {
  const replaced = 'replacesClientId' in event ? event.replacesClientId : event.clientId;
  const windows = await self.clients.matchAll({ includeUncontrolled: true, type: 'window' });
  return windows.some((client) => client.url.startsWith(self.registration.scope)
    && client.id !== replaced && client.id !== event.resultingClientId);
}

async function respond(event) {
  const request = event.request;
  const address = request.url.split(/[?#]/)[0];
  const isPage = request.mode === 'navigate' && (address === self.registration.scope || address === INDEX);
  const waiting = self.registration.waiting;
  if (isPage && !handedTo && waiting && !(await otherPageOpen(event))) {
    const newer = await cacheOf(waiting);
    if (newer && (await caches.has(newer))) {
      handedTo = newer;
      waiting.postMessage('take-over');
    }
  }
  const cache = await caches.open(handedTo || CACHE);
  const kept = await cache.match(isPage ? INDEX : request, { ignoreSearch: true });
  return kept || fetch(request);
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== self.location.origin) return;
  event.respondWith(respond(event));
});
