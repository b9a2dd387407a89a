// The page without a network: a service worker (sw.js) keeps every file of the site. It is
// registered once the first menu shows, so that nothing slows the page's first opening, and
// it keeps at once what the page has loaded: from then on the program works offline. What
// comes after the first menu (the music and its player) is fetched through it, so that it
// comes over the line once and is kept as it passes; the page says, in one quiet line, when
// the whole site is kept.
const NO_WORKER_MS = 20000;  // a worker that has not taken the page by then will not

// Resolves once the page may fetch what it needs only after the first menu: to true once the
// worker has taken the page, so that it comes through it, or to false when no worker will.
export function afterFirstMenu(onWhole) {
  if (!('serviceWorker' in navigator)) return Promise.resolve(false);
  const container = navigator.serviceWorker;
  let asked = false;
  const controlled = () => new Promise((resolve) => {
    const taken = () => {
      if (!asked) keepAll(container.controller, onWhole);
      asked = true;
      resolve(true);
    };
    if (container.controller) taken();
    else container.addEventListener('controllerchange', taken, { once: true });
  });
  // No worker is coming when the one installing gives up (a file refused, or given up
  // lately), or when none installs and the one there does not serve this page.
  const noWorker = (registration) => new Promise((resolve) => {
    const coming = registration?.installing || registration?.waiting;
    if (!coming) {
      if (!container.controller && registration?.active?.state !== 'activating') resolve(false);
      return;
    }
    const look = () => { if (coming.state === 'redundant') resolve(false); };
    coming.addEventListener('statechange', look);
    look();
    setTimeout(() => resolve(false), NO_WORKER_MS);
  });
  const registered = container.register('sw.js').catch((error) => {
    console.warn(`the page cannot work offline: ${error}`);
    return null;
  });
  const taken = controlled();
  return registered.then((registration) => Promise.race([taken, noWorker(registration)]));
}

// Asks the worker for the rest of the site, and tells `onWhole` once it is all kept.
function keepAll(worker, onWhole) {
  if (!worker) return;
  const channel = new MessageChannel();
  channel.port1.onmessage = (event) => {
    if (event.data === true) onWhole();
  };
  worker.postMessage('keep-all', [channel.port2]);
}
