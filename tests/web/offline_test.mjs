// The kept copy of the site (sw.js) across builds, in headless Chromium, with a server that
// logs what it is asked for: a build whose file list names a file the server lacks is
// fetched once, not at every load, then again only a day later or as another build, and
// leaves no cache behind; a page open in one tab keeps its build while a second tab opens,
// and the new build takes over at the next load of the one page left.
//   node tests/web/offline_test.mjs <build-web>
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch, serve, siteDir, waitForKeyWaits } from './browser.mjs';
import { checks, expectEqual } from './checks.mjs';

const buildWeb = resolve(process.argv[2] || 'build-web');
const source = resolve(fileURLToPath(import.meta.url), '../../..');

const { check, finish } = checks('offline');

// The builds: the one made (A), one with a changed page (B), and one whose worker names a
// file that is not on the server, as when a site is put up with a file left out.
const built = siteDir(buildWeb);
const scratch = mkdtempSync(join(tmpdir(), 'algoritmi-offline-'));
function build(name, change) {
  const dir = join(scratch, name);
  cpSync(built, dir, { recursive: true });
  change(dir);
  execFileSync('cmake', [`-DSITE=${dir}`, `-DTEMPLATE=${join(source, 'platform/web/page/sw.js')}`, '-P', join(source, 'cmake/site_worker.cmake')]);
  return dir;
}
const edit = (file, how) => (dir) => writeFileSync(join(dir, file), how(readFileSync(join(dir, file), 'utf8')));
const A = built;
const B = build('second', (dir) => {
  edit('index.html', (text) => text.replace('<head>', '<head>\n<meta name="build" content="second">'))(dir);
  edit('page.css', (text) => `${text}/* second */\n`)(dir);
});
const LEFT_OUT = 'data/left-out.txt';
const BROKEN = build('broken', (dir) => writeFileSync(join(dir, LEFT_OUT), 'a file the worker names\n'));
rmSync(join(BROKEN, LEFT_OUT));
const versionOf = (dir) => /const VERSION = '([0-9a-f]+)'/.exec(readFileSync(join(dir, 'sw.js'), 'utf8'))[1];
const cacheOf = (dir) => `algoritmi-${versionOf(dir)}`;
const NOTES = 'algoritmi-failed';  // where the worker notes the build it gave up, and when

let root = A;
const asked = [];  // the paths the server was asked for, in order
const server = await serve(() => root);
server.prependListener('request', (request) => asked.push(new URL(request.url, 'http://x').pathname.slice(1)));
let dropped = null;  // a path whose connection is cut before any answer, as on a line that drops
server.prependListener('request', (request) => {
  if (dropped && new URL(request.url, 'http://x').pathname.slice(1) === dropped) request.socket.destroy();
});
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await launch();
const timesAsked = (file) => asked.filter((path) => path === file).length;

// A page of its own browser context (its own worker and caches), at its first menu.
async function open(context) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(`page: ${error.message}`));
  page.on('console', (message) => { if (message.type() === 'error') errors.push(`console: ${message.text()}`); });
  await page.goto(`${origin}/`, { waitUntil: 'load' });
  await waitForKeyWaits(page, 1);
  return { page, errors };
}
async function load(page) {
  await page.reload({ waitUntil: 'load' });
  await waitForKeyWaits(page, 1);
}
async function controlled(page) {
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 })
    .catch(() => { throw new Error('the worker never took the page'); });
}

// The check for a new build that a load makes, made here so that its end can be waited for:
// the worker it installs, if any, is installed or given up. Returns the caches then.
function checkForBuild(page) {
  return page.evaluate(async () => {
    const settled = (worker) => new Promise((done) => {
      const look = () => { if (worker.state !== 'installing') done(); };
      worker.addEventListener('statechange', look);
      look();
    });
    const registration = await navigator.serviceWorker.register('sw.js');
    const installs = [registration.installing];
    await registration.update().catch(() => {});  // a first build given up leaves no registration to update
    installs.push(registration.installing);
    await Promise.all(installs.filter(Boolean).map(settled));
    return (await caches.keys()).sort();
  });
}

try {
  // Over a kept build, the loads are served from it, so the program comes from the server
  // only to a worker's install; at a first visit the page itself asks for it at every load,
  // and only the music player's 1.8 MB come to an install alone (no key plays music here).
  const cases = [
    { name: 'over a kept build', kept: true, big: ['algoritmi.wasm.gz', 'algoritmi.js.gz', 'chiptune3/libopenmpt.worklet.js'] },
    { name: 'at a first visit', kept: false, big: ['chiptune3/libopenmpt.worklet.js'] },
  ];
  for (const { name, kept, big } of cases) {
    await check(`a build naming a file the server lacks is fetched once in three loads and leaves no cache, ${name}`, async () => {
      const context = await browser.createBrowserContext();
      root = kept ? A : BROKEN;
      const { page, errors } = await open(context);
      const before = kept ? [cacheOf(A)] : [];
      if (kept) {
        await controlled(page);
        expectEqual(await checkForBuild(page), before, 'the caches with the first build kept');
        root = BROKEN;
      }
      asked.length = 0;
      const caches = [];
      for (let i = 0; i < 3; i++) {
        if (kept || i > 0) await load(page);
        caches.push(await checkForBuild(page));
      }
      // An install given up may stop fetching the rest: each big file at most once.
      const files = Object.fromEntries([...big, LEFT_OUT].map((file) => [file, timesAsked(file)]));
      const given = [...before, NOTES].sort();
      if (JSON.stringify(caches) !== JSON.stringify([given, given, given]) || files[LEFT_OUT] !== 1 || big.some((file) => files[file] > 1)) {
        throw new Error(`after each of three loads the caches were ${JSON.stringify(caches)} and the files asked for ${JSON.stringify(files)}`);
      }

      // Another build is tried at once.
      root = B;
      await load(page);
      expectEqual(await checkForBuild(page), [...before, cacheOf(B)].sort(), 'the caches once a whole build is up');
      if (errors.length) throw new Error(errors.join('; '));
      await context.close();
    });
  }

  await check('a build given up is tried again a day later, or at once if the clock went back', async () => {
    const context = await browser.createBrowserContext();
    root = BROKEN;
    const { page, errors } = await open(context);
    asked.length = 0;
    await checkForBuild(page);
    const player = 'chiptune3/libopenmpt.worklet.js';
    for (const [when, shift] of [['a day later', -24 * 3600e3 - 60e3], ['with the clock set back', 3600e3]]) {
      const before = timesAsked(player);
      const moved = await page.evaluate(async (by, notes) => {
        const cache = await caches.open(notes);
        const [key] = await cache.keys();
        if (!key) return false;
        const record = await (await cache.match(key)).json();
        await cache.put(key, new Response(JSON.stringify({ ...record, failedAt: record.failedAt + by })));
        return true;
      }, shift, NOTES);
      if (!moved) throw new Error('no record of the build given up');
      await load(page);
      expectEqual(await checkForBuild(page), [NOTES], `the caches ${when}`);
      if (timesAsked(player) !== before + 1) throw new Error(`${when} the player was asked for ${timesAsked(player) - before} times`);
    }
    if (errors.length) throw new Error(errors.join('; '));
    await context.close();
  });

  await check('a build cut short by a line that drops is noted nowhere and tried again at the next load', async () => {
    const context = await browser.createBrowserContext();
    root = B;
    dropped = 'page.css';
    try {
      const { page } = await open(context);
      asked.length = 0;
      expectEqual(await checkForBuild(page), [], 'the caches after the line dropped');
      dropped = null;
      await load(page);
      expectEqual(await checkForBuild(page), [cacheOf(B)], 'the caches at the next load');
      if (timesAsked('chiptune3/libopenmpt.worklet.js') > 2) throw new Error('the player was asked for more than once a load');
    } finally {
      dropped = null;
    }
    await context.close();
  });

  await check('a page open in one tab keeps its build while a second tab opens; the tab left takes the new one', async () => {
    const context = await browser.createBrowserContext();
    root = A;
    const first = await open(context);
    await controlled(first.page);
    root = B;
    expectEqual(await checkForBuild(first.page), [cacheOf(A), cacheOf(B)].sort(), 'the caches with the new build in');

    const build = (page) => page.evaluate(async () => ({
      page: document.querySelector('meta[name=build]') ? 'B' : 'A',
      style: (await (await fetch('page.css')).text()).includes('second') ? 'B' : 'A' }));
    const second = await open(context);
    expectEqual(await build(second.page), { page: 'A', style: 'A' }, 'the second tab');
    expectEqual(await build(first.page), { page: 'A', style: 'A' }, 'the first tab, once the second opened');
    await load(first.page);  // a reload with the other tab open
    expectEqual(await build(first.page), { page: 'A', style: 'A' }, 'the first tab reloaded');
    expectEqual(await build(second.page), { page: 'A', style: 'A' }, 'the second tab, once the first reloaded');
    expectEqual((await first.page.evaluate(() => caches.keys())).sort(), [cacheOf(A), cacheOf(B)].sort(), 'the caches with two tabs open');

    await first.page.close();
    // A reload within milliseconds of the other tab's closing has left Chromium's new worker
    // activating for over 30 s (once in four runs); a tab closed by hand is long gone by then.
    await new Promise((done) => setTimeout(done, 1000));
    await load(second.page);
    expectEqual(await build(second.page), { page: 'B', style: 'B' }, 'the tab left, reloaded');
    await second.page.waitForFunction(async (name) => JSON.stringify(await caches.keys()) === JSON.stringify([name]),
      { timeout: 10000, polling: 100 }, cacheOf(B))
      .catch(async () => { throw new Error(`the caches are ${JSON.stringify(await second.page.evaluate(() => caches.keys()))}`); });
    const errors = [...first.errors, ...second.errors];
    if (errors.length) throw new Error(errors.join('; '));
    await context.close();
  });
} finally {
  await browser.close();
  server.close();
  rmSync(scratch, { recursive: true, force: true });
}

finish();
