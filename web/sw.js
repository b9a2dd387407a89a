// The site kept for working offline: every file of one build, in a cache named by that
// build's version, so that a page is served from one build only. The build writes the
// version (a digest of every file) and the list of files in.
//
// A new build is found by the browser at a load with a network; it is fetched whole into a
// cache of its own while the page goes on with the old one. At the next load, if that page
// is the only one open, the new build takes over and the page loads again from it; the old
// cache is then dropped.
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

self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

async function respond(request) {
  const url = new URL(request.url);
  const isPage = request.mode === 'navigate' && (url.href.split(/[?#]/)[0] === self.registration.scope || url.href.split(/[?#]/)[0] === INDEX);
  if (isPage) {
    const waiting = self.registration.waiting;
    if (waiting && (await self.clients.matchAll()).length <= 1) {
      waiting.postMessage('take-over');
      return new Response('<!doctype html><link rel="icon" href="icons/algoritmi.svg"><meta http-equiv="refresh" content="0">',
        { headers: { 'Content-Type': 'text/html' } });
    }
  }
  const cache = await caches.open(CACHE);
  const kept = await cache.match(isPage ? INDEX : request, { ignoreSearch: true });
  return kept || fetch(request);
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== self.location.origin) return;
  event.respondWith(respond(event.request));
});
