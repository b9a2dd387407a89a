// The page without a network: a service worker (sw.js) keeps every file of the site, once
// the first menu shows, so that the download never slows the page's first opening.
const WAIT_MS = 250;

function register() {
  navigator.serviceWorker.register('sw.js').catch((error) => console.warn(`the page cannot work offline: ${error}`));
}

if ('serviceWorker' in navigator) {
  const started = performance.now();
  const whenShown = () => {
    if ((window.algoritmi?.keyWaits || 0) > 0 || performance.now() - started > 30000) register();
    else setTimeout(whenShown, WAIT_MS);
  };
  whenShown();
}
