// The page's figures in headless Chromium, in the rows of tests/e2e/run_benchmarks.sh: the
// pace of every demonstration on the ten falling values 99 to 90 against its nominal time
// (the pauses it asked for), the time to go back a move from the last of the longest, the
// time from opening the page to the first menu, here and on a slow line (2 Mbit/s, 150 ms,
// the site served compressed), and the site's size, whole and as served compressed (gzip),
// by part.
//   node tests/web/page_bench.mjs <build-web>
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join, resolve } from 'node:path';
import { PageProgram, launch, openPage, serve, siteDir } from './browser.mjs';

const site = siteDir(resolve(process.argv[2] || 'build-web'));
const row = (what, nominal, wall, over) =>
  console.log(`${what.padEnd(28)} ${String(nominal).padStart(12)} ${String(wall).padStart(12)} ${String(over).padStart(9)} ${'-'.padStart(9)} ${'-'.padStart(10)}`);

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

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const server = await serve(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch();
try {
  // Opening to the first menu shown, since the navigation began; three openings, the median.
  const firstMenu = [];
  for (let i = 0; i < 3; i++) {
    const { page } = await openPage(browser, url);
    firstMenu.push(await page.evaluate(() => new Promise((resolve) => {
      const look = () => (window.algoritmi?.waitingForKey && window.algoritmi.presents
        ? resolve(performance.now()) : requestAnimationFrame(look));
      look();
    })));
    await page.close();
  }

  const gzipServer = await serve(site, { gzip: true });
  const slowLine = [];
  for (let i = 0; i < 3; i++) slowLine.push(await firstMenuOnSlowLine(`http://127.0.0.1:${gzipServer.address().port}/`));
  gzipServer.close();

  const { page, errors } = await openPage(browser, url);
  const program = new PageProgram(page);
  const values = [99, 98, 97, 96, 95, 94, 93, 92, 91, 90];
  await program.press('Return', '1', '0', 'Return', ...values.flatMap((v) => [...String(v), 'Return']));
  const names = { 3: 'interchange', 4: 'bubble', 5: 'counting', 6: 'direct insertion', 7: 'direct selection',
    8: 'binary insertion', 9: 'binary search' };
  console.log(`${'what'.padEnd(28)} ${'nominal ms'.padStart(12)} ${'wall ms'.padStart(12)} ${'over %'.padStart(9)} ${'cpu %'.padStart(9)} ${'peak MiB'.padStart(10)}`);
  for (const item of [3, 4, 5, 6, 7, 8, 9]) {
    await program.press(...Array(item - 1).fill('Down'));
    const keys = item === 9 ? ['Return', '9', '5', 'Return'] : ['Return'];
    await program.press(...keys.slice(0, -1));
    await program.untilWaiting();
    program.waitsSeen--;
    const asked = await page.evaluate(() => window.algoritmi.pausedMs);
    const start = Date.now();
    await program.press(keys.at(-1));
    await program.untilWaiting();
    const wall = Date.now() - start;
    program.waitsSeen--;
    const nominal = (await page.evaluate(() => window.algoritmi.pausedMs)) - asked;
    row(`web: ${names[item]}`, nominal, wall, (100 * (wall - nominal) / nominal).toFixed(2));
    await program.press('space');
    if (item === 5) await program.press('space');
  }
  // Going back a move from the last of direct insertion, the longest: from the Left key's
  // event to the title saying the move before it stands frozen (the canvas is put at the
  // next frame); five times, the median.
  await program.press(...Array(5).fill('Down'), 'Return');
  await sleep(500);
  const back = [];
  for (let i = 0; i < 5; i++) {
    await page.keyboard.press('End');
    await sleep(50);
    await page.waitForFunction(() => window.algoritmi.frozen && /oprit - pasul (\d+) din \1$/.test(document.title),
      { timeout: 10000, polling: 10 });
    const moves = Number(/din (\d+)$/.exec(await page.title())[1]);
    const timing = page.evaluate((m) => new Promise((resolve) => {
      window.addEventListener('keydown', () => {
        const t0 = performance.now();
        const look = () => (new RegExp(`oprit - pasul ${m - 1} din`).test(document.title)
          ? resolve(performance.now() - t0) : setTimeout(look, 0));
        look();
      }, { once: true, capture: true });
    }), moves);
    await page.keyboard.press('ArrowLeft');
    back.push(await timing);
  }
  back.sort((a, b) => a - b);
  row('web: back a move (median)', '-', back[2].toFixed(1), '-');
  await page.keyboard.press('Escape');
  firstMenu.sort((a, b) => a - b);
  row('web: opening to first menu', '-', Math.round(firstMenu[1]), '-');
  slowLine.sort((a, b) => a - b);
  row('web: first menu, slow line', '-', Math.round(slowLine[1]), '-');
  row('web: site size (KiB)', '-', Math.round(bytesUnder(site) / 1024), '-');
  const parts = { 'page': ['index.html', 'page.css', 'page.js', 'keys.js', 'layout.js', 'touch.js', 'link.js', 'offline.js',
    'music.js', 'manifest.webmanifest', 'sw.js'], 'program': ['algoritmi.js', 'algoritmi.wasm'] };
  for (const [part, files] of Object.entries(parts)) {
    row(`web: gzip ${part} (KiB)`, '-', (files.reduce((sum, f) => sum + gzipBytes(join(site, f)), 0) / 1024).toFixed(1), '-');
  }
  for (const dir of ['data', 'icons', 'chiptune3']) {
    row(`web: gzip ${dir}/ (KiB)`, '-', (bytesUnder(join(site, dir), gzipBytes) / 1024).toFixed(1), '-');
  }
  row('web: gzip whole site (KiB)', '-', (bytesUnder(site, gzipBytes) / 1024).toFixed(1), '-');
  if (errors.length) console.log(`the page logged: ${errors.join('; ')}`);
} finally {
  await browser.close();
  server.close();
}
