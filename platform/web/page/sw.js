// The site kept for working offline: every file of one build, in a cache named by that
// build's version, so that a page is served from one build only. The build writes the
// version (a digest of every file) and the list of files in.
//
// A new build is found by the browser at a load with a network; it is fetched whole into a
// cache of its own while the page goes on with the old one. At the next load, if that page
// is the only one open, the old worker serves it and everything it asks for from the new
// cache, and hands over to the new worker, which then drops the old cache.
const VERSION = '@SITE_VERSION@';
const FILES = [@SITE_FILES@];
const PREFIX = 'algoritmi-';
const CACHE = `${PREFIX}${VERSION}`;
const INDEX = new URL('index.html', self.registration.scope).href;

self.addEventListener('install', (event) => {
  // Straight from the server, never from the browser's own cache of an older build.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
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

async function respond(request) {
  const address = request.url.split(/[?#]/)[0];
  const isPage = request.mode === 'navigate' && (address === self.registration.scope || address === INDEX);
  const waiting = self.registration.waiting;
  if (isPage && !handedTo && waiting && (await self.clients.matchAll()).length <= 1) {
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
  event.respondWith(respond(event.request));
});
