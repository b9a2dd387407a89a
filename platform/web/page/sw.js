// The site kept for working offline: every file of one build, in a cache named by that
// build's version, so that a page is served from one build only. The build writes the
// version (a digest of every file), the list of files and each one's digest in.
//
// A first visit keeps what the page has already loaded: the worker is registered once the
// first menu shows, and takes the program, the page and the fonts from the browser's own
// cache (each checked against its digest, else fetched again), so that the page works
// offline at once, without music. The player and the music, which the page needs only at a
// first key, come after: the page asks for them through the worker, which keeps each as it
// passes, and asks the worker to keep the rest; each file comes over the line once, whoever
// asks first. The page is told when the copy is whole.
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
const DIGESTS = new Map([@SITE_FILES@]);  // each file's SHA-256, by its name
// The program's script and WebAssembly as they are, beside their gzipped copies, are for a
// browser that cannot unpack those: kept when such a browser asks for them, never fetched
// for a copy of the site.
const SPARE_FILES = ['algoritmi.js', 'algoritmi.wasm'];
const FILES = [...DIGESTS.keys()].filter((file) => !SPARE_FILES.includes(file) || !DIGESTS.has(`${file}.gz`));
// What the page does not load before its first menu (the music and its player, needed only
// once a key was pressed, the installed app's icons and manifest, the fonts' notice): kept
// after the rest on a first visit, the player first, the largest.
const LATER_FILES = [/^chiptune3\//, /^data\/[^/]+\.mod$/, /^icons\/[^/]+\.png$/, /^manifest\.webmanifest$/,
  /^data\/HERSHEY-FONTS\.txt$/];
const LATER = FILES.filter((file) => LATER_FILES.some((name) => name.test(file)))
  .sort((a, b) => Number(b.startsWith('chiptune3/')) - Number(a.startsWith('chiptune3/')));
const FIRST = FILES.filter((file) => !LATER.includes(file));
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

async function digestOf(response) {
  const bytes = await response.arrayBuffer();
  return [...new Uint8Array(await crypto.subtle.digest('SHA-256', bytes))].map((b) => b.toString(16).padStart(2, '0')).join('');
}

// A file the page loads before its first menu, from the browser's cache where the page's own
// load left it, when its digest is this build's; else null.
async function cachedCopy(file, signal) {
  if (LATER.includes(file)) return null;
  // The page itself was most likely opened by the site's address, not by index.html.
  for (const address of file === 'index.html' ? [self.registration.scope, file] : [file]) {
    try {
      const cached = await fetch(new Request(address, { cache: 'only-if-cached', mode: 'same-origin', signal }));
      if (cached.ok && (await digestOf(cached.clone())) === DIGESTS.get(file)) return cached;
    } catch (error) {
      if (signal?.aborted) throw error;
    }
  }
  return null;
}

// A file of this build, from the browser's cache as above, else (and every later file)
// straight from the server, never an older build's copy.
async function fetchFile(file, signal) {
  const cached = await cachedCopy(file, signal);
  if (cached) return cached;
  const response = await fetch(new Request(file, { cache: 'reload', signal }));
  if (!response.ok) throw Object.assign(new Error(`${file}: ${response.status}`), { answered: true });
  return response;
}

const keeping = new Map();  // the files being kept, each once, whoever asked first

// Keeps one file in this build's cache, fetched once however many ask for it meanwhile;
// `onAnswer` is told once the file is there or the server has answered for it (or failed to).
function keepFile(cache, file, signal, onAnswer = () => {}) {
  if (!keeping.has(file)) {
    keeping.set(file, (async () => {
      if (await cache.match(file)) return;
      const response = fetchFile(file, signal);
      response.then(onAnswer, onAnswer);
      await cache.put(new Request(file), await response);
    })().finally(() => keeping.delete(file)));
  }
  const kept = keeping.get(file);
  kept.then(onAnswer, onAnswer);
  return kept;
}

// Keeps `files`. A try asks the server for every file of the build, `later` too, even once
// one was refused (the later files then only until the server answers for them): each try
// of a build shows whole in the server's log, whichever file it asked for first.
async function keepBuild(files, later = []) {
  if (await failedLately()) throw new Error(`build ${VERSION} could not be fetched whole lately`);
  const cache = await caches.open(CACHE);
  const stop = new AbortController();
  try {
    // What the browser's cache holds is taken first: while other files come, the browser
    // would keep these waiting for a connection.
    const missing = [];
    await Promise.all(files.map(async (file) => {
      if (await cache.match(file)) return;
      const copy = await cachedCopy(file, stop.signal);
      if (copy) await cache.put(new Request(file), copy);
      else missing.push(file);
    }));
    await Promise.all(missing.map((file) => keepFile(cache, file, stop.signal)));
  } catch (error) {
    const answers = later.map((file) => new Promise((answered) => {
      keepFile(cache, file, stop.signal, answered).catch(() => {});
    }));
    await Promise.race([Promise.all(answers), new Promise((done) => setTimeout(done, 10000))]);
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

// Whether every file of this build is kept in `cache`.
async function whole(cache) {
  return (await Promise.all(FILES.map((file) => cache.match(file)))).every(Boolean);
}

// A build's cache, or null once it was dropped (a newer build took over): a worker that
// still serves never makes it anew, empty.
async function keptCache(name) {
  return (await caches.has(name)) ? caches.open(name) : null;
}

self.addEventListener('install', (event) => {
  // A build that replaces another comes whole before it serves; a first one serves as soon
  // as what the page loaded is kept, and the page then asks for the rest (keep-all).
  event.waitUntil(self.registration.active ? keepBuild(FILES) : keepBuild(FIRST, LATER));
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
// take over. The page asks for the rest of its build to be kept, and is answered once the
// copy is whole (true) or could not be made (false).
self.addEventListener('message', (event) => {
  if (event.data === 'cache-name' && event.ports[0]) event.ports[0].postMessage(CACHE);
  if (event.data === 'take-over') self.skipWaiting();
  if (event.data === 'keep-all' && event.ports[0]) {
    const answer = event.ports[0];
    event.waitUntil((async () => {
      const cache = handedTo ? null : await keptCache(CACHE);  // none for a build on its way out
      if (!cache) return answer.postMessage(false);
      await Promise.all(FILES.map((file) => keepFile(cache, file)));
      answer.postMessage(await whole(cache));
    })().catch(() => answer.postMessage(false)));
  }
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
  const cache = await keptCache(handedTo || CACHE);
  if (!cache) return fetch(request);
  const kept = await cache.match(isPage ? INDEX : request, { ignoreSearch: true });
  if (kept) return kept;
  // A file of this build not kept yet is kept as it passes, so that it comes over the line once.
  const file = address.startsWith(self.registration.scope) ? address.slice(self.registration.scope.length) : null;
  if (!handedTo && DIGESTS.has(file)) {
    try {
      await keepFile(cache, file);
      const now = await cache.match(file);
      if (now) return now;
    } catch { /* as the server answers it */ }
  }
  return fetch(request);
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET' || new URL(event.request.url).origin !== self.location.origin) return;
  event.respondWith(respond(event));
});
