// The page's figures in headless Chromium, in the rows of tests/e2e/run_benchmarks.sh: the pace
// of every demonstration on the ten falling values 99 to 90 against its nominal time (the
// pauses it asked for), with the page's renderer process's share of a core and the page's
// largest JS heap during it; bubble sort again in a 1920 by 1080 window, with the lesson panel
// beside the picture and hidden by C; the time to go back a move from the last of the longest;
// the renderer at the menu (before any key, so with no music, and after) and frozen in an
// animation: the share of a core of its main thread, where the program runs, and how often that
// thread wakes, and the same for all its threads; the time from opening the page to the first
// menu, here and on a slow line (2 Mbit/s, 150 ms, the site served compressed), and the site's
// size, whole and as served compressed (gzip), by part; a first visit through a slow line of
// the bench's own (see firstVisitOnSlowLine), and the time from a key to the music heard. Beside the renderer, the whole
// browser's share while bubble sort animates (its GPU process composites the page, and the
// browser process passes the frames on); and the least a browser can spend on such a picture: a
// bare page that only puts a changing box of a 640 by 480 picture 50 times a second to a canvas
// scaled as the page scales its own, once by the canvas's size in animation frames, once
// through an OffscreenCanvas by a timer, as the page does.
//   node tests/web/page_bench.mjs <build-web>
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, symlinkSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { gzipSync } from 'node:zlib';
import { join, resolve } from 'node:path';
import { PageProgram, keyWaits, launch, openPage, serve, siteDir } from './browser.mjs';
import { slowLine as openSlowLine } from './slow_line.mjs';

const site = siteDir(resolve(process.argv[2] || 'build-web'));
const row = (what, nominal, wall, over, cpu = '-', peak = '-', wakes = '-') =>
  console.log(`${what.padEnd(28)} ${String(nominal).padStart(12)} ${String(wall).padStart(12)} ${String(over).padStart(9)} ${String(cpu).padStart(9)} ${String(peak).padStart(10)} ${String(wakes).padStart(9)}`);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The processor time (ns) and context switches of a process's threads, from /proc; with
// `mainOnly`, of its main thread alone.
function threadTotals(pid, mainOnly = false) {
  let ns = 0;
  let switches = 0;
  const tasks = mainOnly ? [String(pid)] : readdirSync(`/proc/${pid}/task`);
  for (const task of tasks) {
    try {
      ns += Number(readFileSync(`/proc/${pid}/task/${task}/schedstat`, 'utf8').split(' ')[0]);
      for (const m of readFileSync(`/proc/${pid}/task/${task}/status`, 'utf8').matchAll(/ctxt_switches:\s+(\d+)/g))
        switches += Number(m[1]);
    } catch { /* the thread ended */ }
  }
  return { ns, switches };
}

// The processor time so far of each of this browser's renderer processes, by pid.
function rendererTimes(browserPid) {
  const parentOf = (pid) => Number(readFileSync(`/proc/${pid}/stat`, 'utf8').replace(/^.*\) /, '').split(' ')[1]);
  const descends = (pid) => {
    for (let p = pid; p > 1; p = parentOf(p)) if (p === browserPid) return true;
    return false;
  };
  const times = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      if (readFileSync(`/proc/${name}/cmdline`, 'utf8').includes('--type=renderer') && descends(Number(name)))
        times.set(Number(name), threadTotals(Number(name)).ns);
    } catch { /* gone */ }
  }
  return times;
}

// The processor time so far of each of this browser's processes, itself included (ns, by pid).
function browserTimes(browserPid) {
  const parentOf = (pid) => Number(readFileSync(`/proc/${pid}/stat`, 'utf8').replace(/^.*\) /, '').split(' ')[1]);
  const times = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      for (let p = Number(name); p > 1; p = parentOf(p)) {
        if (p !== browserPid) continue;
        times.set(Number(name), threadTotals(Number(name)).ns);
        break;
      }
    } catch { /* gone */ }
  }
  return times;
}

// What all the browser's processes used since `before`; one that ended meanwhile counts nothing.
function browserTimeSince(browserPid, before) {
  let ns = 0;
  for (const [pid, time] of browserTimes(browserPid)) ns += time - (before.get(pid) || 0);
  return ns;
}

// A bare page of a canvas scaled as the page scales its own, to which a 40 by 40 box of a
// 640 by 480 picture, in another place and colour each time, is put 50 times a second: by
// `offscreen`, through an OffscreenCanvas by a timer, else to the canvas in animation frames.
const floorPage = (offscreen) => `<!doctype html><style>html, body { margin: 0; height: 100%; background: #000;
  overflow: hidden; } canvas { position: absolute; image-rendering: pixelated; }</style>
<canvas width="640" height="480"></canvas><script>
const canvas = document.querySelector('canvas');
const w = Math.floor(Math.min(innerWidth, ((innerHeight - 52) * 4) / 3));
Object.assign(canvas.style, { left: \`\${Math.floor((innerWidth - w) / 2)}px\`, width: \`\${w}px\`,
  height: \`\${Math.floor((w * 3) / 4)}px\` });
const context = ${offscreen} ? canvas.transferControlToOffscreen().getContext('2d', { alpha: false })
  : canvas.getContext('2d', { alpha: false });
const image = new ImageData(640, 480);
const pixels = new Uint32Array(image.data.buffer);
let n = 0;
let next = performance.now();
function put() {
  n++;
  const x = (n * 37) % 600, y = (n * 53) % 440;
  for (let row = y; row < y + 40; row++) pixels.fill(0xff000000 | ((n * 0x9e3779) & 0xffffff), row * 640 + x, row * 640 + x + 40);
  context.putImageData(image, 0, 0, x, y, 40, 40);
  next += 20;
  const wait = Math.max(0, next - performance.now());
  if (${offscreen}) setTimeout(put, wait);
  else setTimeout(() => requestAnimationFrame(put), wait);
}
put();
</script>`;

async function floorRow(name, offscreen, width, height) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  await page.setContent(floorPage(offscreen));
  await sleep(1000);
  const before = rendererTimes(browser.process().pid);
  const wholeBefore = browserTimes(browser.process().pid);
  await sleep(5000);
  const after = rendererTimes(browser.process().pid);
  const whole = browserTimeSince(browser.process().pid, wholeBefore);
  const used = (pid) => (after.get(pid) || 0) - (before.get(pid) || 0);
  const renderer = [...after.keys()].reduce((a, b) => (used(b) > used(a) ? b : a));
  row(`web: floor ${name}`, '-', 5000, '-', (100 * used(renderer) / 5e9).toFixed(1));
  row(`web: floor ${name}, all`, '-', 5000, '-', (100 * whole / 5e9).toFixed(1));
  await page.close();
}

// Over `ms`: the share of a core taken by the renderer's main thread, where the program runs,
// and how often that thread woke a second; the same for all the renderer's threads (the
// music's among them, while it plays).
async function rendererFigures(pid, ms) {
  const all = threadTotals(pid);
  const main = threadTotals(pid, true);
  await sleep(ms);
  const allAfter = threadTotals(pid);
  const mainAfter = threadTotals(pid, true);
  return {
    mainCpu: (100 * (mainAfter.ns - main.ns) / (ms * 1e6)).toFixed(2),
    mainWakes: ((mainAfter.switches - main.switches) * 1000 / ms).toFixed(1),
    allCpu: (100 * (allAfter.ns - all.ns) / (ms * 1e6)).toFixed(2),
    allWakes: ((allAfter.switches - all.switches) * 1000 / ms).toFixed(1),
  };
}

function idleRows(name, figures) {
  row(`web: ${name}`, '-', 5000, '-', figures.mainCpu, '-', figures.mainWakes);
  row(`web: ${name}, renderer`, '-', 5000, '-', figures.allCpu, '-', figures.allWakes);
}

// The page with its music player's worklet kept from loading, so that its figures are the
// program's own; the music's cost is measured apart. It is served from a site of its own (another
// origin, so another service worker and cache) that has no worklet, as a server missing it
// would: a page that blocked the worklet's request would still get it from the service worker the
// first-menu pages installed, and play. Nothing stands between the page and its server.
function siteWithoutWorklet() {
  const dir = mkdtempSync(join(tmpdir(), 'algoritmi-quiet-site-'));
  const link = (from, to) => {
    for (const name of readdirSync(from)) {
      if (name.endsWith('.worklet.js')) continue;
      if (statSync(join(from, name)).isDirectory()) {
        mkdirSync(join(to, name));
        link(join(from, name), join(to, name));
      } else symlinkSync(join(from, name), join(to, name));
    }
  };
  link(site, dir);
  return dir;
}

async function openQuietPage(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 640 });
  const errors = [];
  page.on('pageerror', (error) => errors.push(`page: ${error.message}`));
  await page.goto(url, { waitUntil: 'load' });
  return { page, errors };
}

// The page's JS heap in use. Asked of V8 itself: the DevTools protocol's Performance domain,
// once enabled, keeps timing every task of the renderer, which would take a share of the very
// processor time measured.
async function jsHeapMiB(session) {
  const { usedSize } = await session.send('Runtime.getHeapUsage');
  return usedSize / (1024 * 1024);
}

function bytesUnder(dir, size = (path, info) => info.size) {
  return readdirSync(dir).reduce((sum, name) => {
    const path = join(dir, name);
    const info = statSync(path);
    return sum + (info.isDirectory() ? bytesUnder(path, size) : size(path, info));
  }, 0);
}
const gzipBytes = (path) => gzipSync(readFileSync(path)).length;

// The first menu shown, in ms since the navigation began, in a fresh browser context (no
// cache, no service worker) on a throttled line.
async function firstMenuOnSlowLine(url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.emulateNetworkConditions({ download: 2e6 / 8, upload: 2e6 / 8, latency: 150 });
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  const ms = await page.evaluate(() => new Promise((resolve) => {
    const look = () => (window.algoritmi?.waitingForKey && window.algoritmi.presents
      ? resolve(performance.now()) : requestAnimationFrame(look));
    look();
  }));
  await context.close();
  return ms;
}

// A first visit through a slow line of the bench's own (2 Mbit/s shared, 150 ms an answer, a
// server that does not compress), in a fresh browser context in a 1350 by 940 window: since
// the navigation began, the first menu, the worker taking the page (the program works offline
// from then on), and the page saying the whole site is kept; what came over the line, and how
// many files came more than once; the layout shifts added up; and, once the player has come,
// the time from a key to the music heard. On the fast line, from a key at the first menu.
async function firstVisitOnSlowLine() {
  const line = await openSlowLine(server.address().port);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1350, height: 940 });
  await page.evaluateOnNewDocument(() => {
    window.bench = { layoutShift: 0 };
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) if (!entry.hadRecentInput) window.bench.layoutShift += entry.value;
    }).observe({ type: 'layout-shift', buffered: true });
    navigator.serviceWorker?.addEventListener('controllerchange', () => { window.bench.offline = performance.now(); });
  });
  await page.goto(line.url, { waitUntil: 'domcontentloaded' });
  const menu = await page.evaluate(menuShown);
  const whole = await page.evaluate(() => new Promise((resolve) => {
    const look = () => (!document.getElementById('offline-note').hidden ? resolve(performance.now()) : setTimeout(look, 20));
    look();
  }));
  const { offline, layoutShift } = await page.evaluate(() => window.bench);
  const bytes = line.log.reduce((sum, entry) => sum + entry.bytes, 0);
  const paths = line.log.map((entry) => entry.path);
  const twice = new Set(paths.filter((path, i) => paths.indexOf(path) !== i)).size;
  await page.waitForFunction(() => window.algoritmiPage.musicReady, { timeout: 30000 });
  const heard = await musicAfterKey(page);
  await context.close();
  await line.close();
  return { menu, offline, whole, bytes, twice, layoutShift, heard };
}

// From a key's keydown to the page's output sounding, in ms.
async function musicAfterKey(page) {
  await page.evaluate(() => {
    window.heardAfterKey = new Promise((resolve) => {
      window.addEventListener('keydown', () => {
        const t0 = performance.now();
        const look = () => (window.algoritmiPage.musicLevel() > 0.001 ? resolve(performance.now() - t0) : setTimeout(look, 5));
        look();
      }, { once: true, capture: true });
    });
  });
  await page.keyboard.press('ArrowDown');
  return page.evaluate(() => window.heardAfterKey);
}

async function musicOnFastLine() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  await page.evaluate(menuShown);
  const heard = await musicAfterKey(page);
  await context.close();
  return heard;
}

const menuShown = () => new Promise((resolve) => {
  const look = () => (window.algoritmi?.waitingForKey && window.algoritmi.presents
    ? resolve(performance.now()) : requestAnimationFrame(look));
  look();
});

const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch();
try {
  // Opening to the first menu shown, since the navigation began; three openings, the median.
  // The last stays open a while at its menu, which plays no music before a first key.
  const firstMenu = [];
  let silentMenu = null;
  for (let i = 0; i < 3; i++) {
    const timesBefore = rendererTimes(browser.process().pid);
    const { page } = await openPage(browser, url);
    firstMenu.push(await page.evaluate(() => new Promise((resolve) => {
      const look = () => (window.algoritmi?.waitingForKey && window.algoritmi.presents
        ? resolve(performance.now()) : requestAnimationFrame(look));
      look();
    })));
    if (i === 2) {
      const timesAfter = rendererTimes(browser.process().pid);
      const used = (pid) => (timesAfter.get(pid) || 0) - (timesBefore.get(pid) || 0);
      const opened = [...timesAfter.keys()].reduce((a, b) => (used(b) > used(a) ? b : a));
      await sleep(1000);
      silentMenu = await rendererFigures(opened, 5000);
    }
    await page.close();
  }

  const visits = [];
  for (let i = 0; i < 3; i++) visits.push(await firstVisitOnSlowLine());
  const fastMusic = [];
  for (let i = 0; i < 3; i++) fastMusic.push(await musicOnFastLine());

  const gzipServer = await serve(site, { gzip: true });
  const slowLine = [];
  for (let i = 0; i < 3; i++) slowLine.push(await firstMenuOnSlowLine(`http://127.0.0.1:${gzipServer.address().port}/`));
  gzipServer.close();


  // One demonstration from the menu on `at` (a page, its program, its DevTools session and
  // its renderer), timed against the pauses it asked for, with the renderer's processor time
  // and the JS heap's largest size (sampled, not collected).
  const demonstrate = async (at, item, name, wholeBrowser = false) => {
    const { page, program, session } = at;
    await program.press(...Array(item - 1).fill('Down'));
    const keys = item === 9 ? ['Return', '9', '5', 'Return'] : ['Return'];
    await program.press(...keys.slice(0, -1));
    await program.untilWaiting();
    program.waitsSeen--;
    // The times are the page's own: from the key's keydown to the moment the program begins
    // its next key wait (as it reports it), free of the time this script takes to look.
    const asked = await page.evaluate(() => {
      const m = window.algoritmi;
      if (!m.stamped) {
        m.stamped = true;
        let waiting = m.waitingForKey;
        Object.defineProperty(m, 'waitingForKey', {
          get: () => waiting,
          set: (value) => {
            if (value && !waiting) {
              m.waitBeganAt = performance.now();
              if (m.onWaitBegan) m.onWaitBegan();
              m.onWaitBegan = null;
            }
            waiting = value;
          },
        });
        window.addEventListener('keydown', () => { m.keyPressedAt = performance.now(); }, true);
      }
      // The key wait after the demonstration resolves this: the script asks the page once
      // and waits, with no polling while the demonstration runs.
      m.waitBegun = new Promise((resolve) => { m.onWaitBegan = resolve; });
      return m.pausedMs;
    });
    // The page's renderer is the one that works while the first demonstration runs.
    const timesBefore = rendererTimes(browser.process().pid);
    const wholeBefore = browserTimes(browser.process().pid);
    let peakHeap = await jsHeapMiB(session);
    let running = true;
    const sampling = (async () => {
      while (running) {
        peakHeap = Math.max(peakHeap, await jsHeapMiB(session));
        await sleep(250);
      }
    })();
    await program.press(keys.at(-1));
    await page.evaluate(() => window.algoritmi.waitBegun);
    program.waitsSeen = await keyWaits(page);
    const wall = await page.evaluate(() => Math.round(window.algoritmi.waitBeganAt - window.algoritmi.keyPressedAt));
    const timesAfter = rendererTimes(browser.process().pid);
    const whole = browserTimeSince(browser.process().pid, wholeBefore);
    const used = (pid) => (timesAfter.get(pid) || 0) - (timesBefore.get(pid) || 0);
    at.renderer ||= [...timesAfter.keys()].reduce((a, b) => (used(b) > used(a) ? b : a));
    const cpu = (100 * used(at.renderer) / (wall * 1e6)).toFixed(1);
    running = false;
    await sampling;
    program.waitsSeen--;
    const nominal = (await page.evaluate(() => window.algoritmi.pausedMs)) - asked;
    row(`web: ${name}`, nominal, wall, (100 * (wall - nominal) / nominal).toFixed(2), cpu, peakHeap.toFixed(1));
    if (wholeBrowser) row(`web: ${name}, all`, '-', wall, '-', (100 * whole / (wall * 1e6)).toFixed(1));
    await program.press('space');
    if (item === 5) await program.press('space');
    return Number(cpu);
  };
  const openProgram = async (open, at = url) => {
    const { page, errors } = await open(browser, at);
    const session = await page.createCDPSession();
    return { page, errors, session, program: new PageProgram(page), renderer: null };
  };

  // The program with no music: its own figures.
  const quietSite = siteWithoutWorklet();
  const quietServer = await serve(quietSite);
  const quiet = await openProgram(openQuietPage, `http://127.0.0.1:${quietServer.address().port}/`);
  const values = [99, 98, 97, 96, 95, 94, 93, 92, 91, 90];
  await quiet.program.press('Return', '1', '0', 'Return', ...values.flatMap((v) => [...String(v), 'Return']));
  const names = { 3: 'interchange', 4: 'bubble', 5: 'counting', 6: 'direct insertion', 7: 'direct selection',
    8: 'binary insertion', 9: 'binary search' };
  console.log(`${'what'.padEnd(28)} ${'nominal ms'.padStart(12)} ${'wall ms'.padStart(12)} ${'over %'.padStart(9)} ${'cpu %'.padStart(9)} ${'peak MiB'.padStart(10)} ${'wakes/s'.padStart(9)}`);
  for (const item of [3, 4, 5, 6, 7, 8, 9]) await demonstrate(quiet, item, names[item], item === 4);
  // Going back a move from the last of direct insertion, the longest: from the Left key's
  // event to the title saying the move before it stands frozen (the canvas is put at the
  // next frame); five times, the median.
  await quiet.program.press(...Array(5).fill('Down'), 'Return');
  await sleep(500);
  const back = [];
  for (let i = 0; i < 5; i++) {
    await quiet.page.keyboard.press('End');
    await sleep(50);
    await quiet.page.waitForFunction(() => window.algoritmi.frozen && /oprit - pasul (\d+) din \1$/.test(document.title),
      { timeout: 10000, polling: 10 });
    const moves = Number(/din (\d+)$/.exec(await quiet.page.title())[1]);
    // The listener is in place before the key is pressed: an input event can reach the page
    // ahead of a script sent before it, and a listener added after its key waits for ever.
    await quiet.page.evaluate((m) => {
      window.backTiming = new Promise((resolve) => {
        window.addEventListener('keydown', () => {
          const t0 = performance.now();
          const look = () => (new RegExp(`oprit - pasul ${m - 1} din`).test(document.title)
            ? resolve(performance.now() - t0) : setTimeout(look, 0));
          look();
        }, { once: true, capture: true });
      });
    }, moves);
    await quiet.page.keyboard.press('ArrowLeft');
    back.push(await quiet.page.evaluate(() => window.backTiming));
  }
  back.sort((a, b) => a - b);
  row('web: back a move (median)', '-', back[2].toFixed(1), '-');
  await quiet.page.keyboard.press('Escape');

  // At its menu; bubble sort with the picture as large as a 1920 by 1080 screen shows it,
  // with the lesson panel beside it and without;
  // frozen by Pause in the middle of bubble sort.
  await quiet.program.untilWaiting();
  quiet.program.waitsSeen--;
  await sleep(1000);
  idleRows('menu', await rendererFigures(quiet.renderer, 5000));
  await quiet.page.setViewport({ width: 1920, height: 1080 });
  const withPanel = [await demonstrate(quiet, 4, 'bubble 1920x1080', true)];
  await quiet.page.setViewport({ width: 800, height: 640 });
  await quiet.program.press('Down', 'Down', 'Down', 'Return');
  await sleep(1000);
  await quiet.page.keyboard.press('Pause');
  await sleep(500);
  idleRows('frozen', await rendererFigures(quiet.renderer, 5000));
  // Bubble sort at 1920 by 1080 again with the lesson panel hidden by C: the picture's share
  // apart from the panel's. It comes after the frozen figures, which would otherwise take in
  // a burst of the browser's own work that comes some seconds after a demonstration.
  await quiet.page.keyboard.press('Escape');
  await quiet.program.untilWaiting();
  quiet.program.waitsSeen--;
  await quiet.page.setViewport({ width: 1920, height: 1080 });
  await quiet.page.waitForFunction(() => !document.getElementById('lesson').hidden, { timeout: 5000 });
  await quiet.page.keyboard.press('KeyC');  // the panel shown beside the picture hides
  if (!(await quiet.page.$eval('#lesson', (panel) => panel.hidden))) throw new Error('C left the lesson panel shown');
  const withoutPanel = [await demonstrate(quiet, 4, 'bubble 1920x1080, no panel')];
  // A single run of each varies by a tenth or more on a shared machine: two more of each, in
  // turn, and the ratio of the medians.
  for (let i = 0; i < 2; i++) {
    for (const shown of [true, false]) {
      await quiet.program.untilWaiting();
      quiet.program.waitsSeen--;
      await quiet.page.keyboard.press('KeyC');
      await quiet.page.waitForFunction((want) => document.getElementById('lesson').hidden === !want, { timeout: 5000 }, shown);
      (shown ? withPanel : withoutPanel).push(await demonstrate(quiet, 4, `bubble 1920x1080, ${shown ? 'panel' : 'no panel'} ${i + 2}`));
    }
  }
  const middle = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  row('web: panel/no panel 1920', '-', '-', '-', (middle(withPanel) / middle(withoutPanel)).toFixed(2));
  await quiet.page.close();
  quietServer.close();
  rmSync(quietSite, { recursive: true, force: true });

  // The page as it is used, with its music: bubble sort on the ten values it starts with,
  // and the menu; and the menu of a page given no key yet, which plays no music.
  const heard = await openProgram(openPage);
  await demonstrate(heard, 4, 'bubble, music');
  await heard.program.untilWaiting();
  heard.program.waitsSeen--;
  await sleep(1000);
  idleRows('menu, music', await rendererFigures(heard.renderer, 5000));
  idleRows('menu, no key yet', silentMenu);
  // Bubble sort on its ten random values, with the music: its share and wake-ups a second.
  await heard.program.press('Down', 'Down', 'Down', 'Return');
  await sleep(1000);
  idleRows('bubble running, music', await rendererFigures(heard.renderer, 5000));
  await heard.page.keyboard.press('Escape');
  await heard.page.close();  // its music would be counted in the bare pages' renderer

  for (const [width, height] of [[800, 640], [1920, 1080]]) {
    await floorRow(`rAF ${width}x${height}`, false, width, height);
    await floorRow(`offscreen ${width}x${height}`, true, width, height);
  }

  firstMenu.sort((a, b) => a - b);
  row('web: opening to first menu', '-', Math.round(firstMenu[1]), '-');
  slowLine.sort((a, b) => a - b);
  row('web: first menu, slow line', '-', Math.round(slowLine[1]), '-');
  const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
  const ofVisits = (what) => median(visits.map(what));
  row('web: slow line, first menu', '-', Math.round(ofVisits((v) => v.menu)), '-');
  row('web: slow line, offline', '-', Math.round(ofVisits((v) => v.offline)), '-');
  row('web: slow line, offline-menu', '-', Math.round(ofVisits((v) => v.offline - v.menu)), '-');
  row('web: slow line, site kept', '-', Math.round(ofVisits((v) => v.whole)), '-');
  row('web: slow line, KiB over it', '-', Math.round(ofVisits((v) => v.bytes) / 1024), '-');
  row('web: slow line, files twice', '-', ofVisits((v) => v.twice), '-');
  row('web: slow line, key to music', '-', Math.round(ofVisits((v) => v.heard)), '-');
  row('web: fast line, key to music', '-', Math.round(median(fastMusic)), '-');
  row('web: layout shift 1350x940', '-', ofVisits((v) => v.layoutShift).toFixed(3), '-');
  row('web: site size (KiB)', '-', Math.round(bytesUnder(site) / 1024), '-');
  const parts = { 'page': ['index.html', 'page.css', 'page.js', 'keys.js', 'layout.js', 'touch.js', 'link.js', 'offline.js',
    'music.js', 'program_loader.js', 'panel.js', 'panel.css', 'badge.js', 'exercise.js', 'ready_vectors.js', 'manifest.webmanifest', 'sw.js'], 'program': ['algoritmi.js', 'algoritmi.wasm'] };
  for (const [part, files] of Object.entries(parts)) {
    row(`web: gzip ${part} (KiB)`, '-', (files.reduce((sum, f) => sum + gzipBytes(join(site, f)), 0) / 1024).toFixed(1), '-');
  }
  for (const dir of ['data', 'icons', 'chiptune3']) {
    row(`web: gzip ${dir}/ (KiB)`, '-', (bytesUnder(join(site, dir), gzipBytes) / 1024).toFixed(1), '-');
  }
  row('web: program as sent (KiB)', '-', (bytesUnder(site, (path, info) => (path.endsWith('.gz') ? info.size : 0)) / 1024).toFixed(1), '-');
  row('web: gzip whole site (KiB)', '-', (bytesUnder(site, gzipBytes) / 1024).toFixed(1), '-');
  if (heard.errors.length) console.log(`the page logged: ${heard.errors.join('; ')}`);
  if (quiet.errors.length) console.log(`the page without music logged: ${quiet.errors.join('; ')}`);
} finally {
  await browser.close();
  server.close();
}
