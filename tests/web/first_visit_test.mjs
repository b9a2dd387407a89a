// A student's first visit on a slow line (2 Mbit/s, 150 ms an answer, through a line of the
// test's own in front of a server that does not compress), in headless Chromium: the site
// is kept whole, each file coming over the line once, and the page says so; cut from the
// line then, a reload opens the menu and plays the music. Cut as soon as the worker has the
// page, before the music has come, a reload still opens the menu. And while the music plays,
// the player's worklet says nothing to the page.
//   node tests/web/first_visit_test.mjs <build-web> <native build>
import { join, resolve } from 'node:path';
import { launch, serve, siteDir, waitForKeyWaits } from './browser.mjs';
import { expectCanvasMatches, harnessPicture } from './screen_compare.mjs';
import { slowLine } from './slow_line.mjs';
import { checks } from './checks.mjs';

const buildWeb = resolve(process.argv[2] || 'build-web');
const native = resolve(process.argv[3] || 'build');
const outDir = join(buildWeb, 'test-output');
const menuPicture = harnessPicture(join(native, 'tests/tools/render_screen'), outDir, 'first-visit-menu', []);
const PLAYER = 'chiptune3/libopenmpt.worklet.js';

const { check, finish } = checks('first-visit');
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

async function musicHeard(page) {
  await page.waitForFunction(() => window.algoritmiPage.musicLevel() > 0.001, { timeout: 30000, polling: 100 })
    .catch(() => { throw new Error('no music is heard'); });
}

// A page of a browser context of its own (its own worker and caches) through a new line.
async function firstVisit(browser, upstream) {
  const line = await slowLine(upstream);
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 800, height: 640 });
  const errors = [];
  page.on('pageerror', (error) => errors.push(`page: ${error.message}`));
  await page.goto(line.url, { waitUntil: 'load' });
  await waitForKeyWaits(page, 1);
  return { line, context, page, errors };
}

// The page reloaded with no line: the menu as the harness draws it.
async function reloadCut(page, line, name) {
  await line.close();
  await page.reload({ waitUntil: 'load' });
  await waitForKeyWaits(page, 1, 30000).catch(() => { throw new Error('cut from the line, the reload shows no menu'); });
  await expectCanvasMatches(page, menuPicture, name, outDir);
}

const server = await serve(siteDir(buildWeb));
const upstream = server.address().port;
const browser = await launch();
try {
  await check('a first visit keeps the whole site, each file over the line once, says so, and works cut from the line, music and all', async () => {
    const { line, context, page, errors } = await firstVisit(browser, upstream);
    await page.waitForFunction(() => !document.getElementById('offline-note').hidden, { timeout: 60000, polling: 100 })
      .catch(() => { throw new Error('the page never says it works offline'); });
    const note = await page.$eval('#offline-note', (el) => el.textContent);
    if (note !== 'Disponibil și fără internet') throw new Error(`the line reads "${note}"`);
    await page.keyboard.press('ArrowDown');
    await musicHeard(page);
    const twice = [...new Set(line.log.map((e) => e.path))].filter((path) => line.log.filter((e) => e.path === path).length > 1);
    if (twice.length) throw new Error(`asked for more than once: ${twice.join(', ')}`);
    if (!line.log.some((e) => e.path === PLAYER)) throw new Error('the player never came');
    await reloadCut(page, line, 'first-visit-cut-whole');
    await page.keyboard.press('ArrowDown');
    await musicHeard(page);
    if (errors.length) throw new Error(errors.join('; '));
    await context.close();
  });

  await check('a key at the first menu, before the worker has the page: the music comes, each file over the line once', async () => {
    const { line, context, page, errors } = await firstVisit(browser, upstream);
    if (await page.evaluate(() => navigator.serviceWorker.controller !== null)) throw new Error('the worker had the page at once');
    await page.keyboard.press('ArrowDown');
    await musicHeard(page);
    await page.waitForFunction(() => !document.getElementById('offline-note').hidden, { timeout: 60000, polling: 100 })
      .catch(() => { throw new Error('the page never says it works offline'); });
    const twice = [...new Set(line.log.map((e) => e.path))].filter((path) => line.log.filter((e) => e.path === path).length > 1);
    if (twice.length) throw new Error(`asked for more than once: ${twice.join(', ')}`);
    if (errors.length) throw new Error(errors.join('; '));
    await context.close();
    await line.close();
  });

  await check('cut from the line once the worker has the page, before the music came, the reload opens the menu', async () => {
    const { line, context, page } = await firstVisit(browser, upstream);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000, polling: 20 })
      .catch(() => { throw new Error('the worker never took the page'); });
    const player = line.log.find((e) => e.path === PLAYER);
    if (player && player.doneAt !== null) throw new Error('the worker took the page only once the player had come');
    await reloadCut(page, line, 'first-visit-cut-early');
    await context.close();
  });

  await check('while the music plays, the player\'s worklet posts nothing to the page', async () => {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(`http://127.0.0.1:${upstream}/`, { waitUntil: 'load' });
    await waitForKeyWaits(page, 1);
    await page.keyboard.press('ArrowDown');
    await musicHeard(page);
    const posted = await page.evaluate(async () => {
      const port = window.algoritmiPage.musicPort;
      let count = 0;
      port.addEventListener('message', () => count++);
      await new Promise((done) => setTimeout(done, 1000));
      return count;
    });
    if (posted !== 0) throw new Error(`the worklet posted ${posted} messages in a second of music`);
    await context.close();
  });
} finally {
  await browser.close();
  server.close();
}

finish();
