// The page's details, in headless Chromium: on a slow line (tests/web/slow_line.mjs) the
// picture is first seen where it stays (the layout shifts, as PerformanceObserver reports
// them, add up to less than 0.1 at desktop and phone sizes), a sign says the program loads
// until its menu shows, and the page's own lines are written with their diacritics.
//   node tests/web/page_details_test.mjs <build-web>
import { resolve } from 'node:path';
import { launch, serve, siteDir, waitForKeyWaits } from './browser.mjs';
import { slowLine } from './slow_line.mjs';
import { checks, expectEqual } from './checks.mjs';

const buildWeb = resolve(process.argv[2] || 'build-web');

const { check, finish } = checks('page detail');
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

const server = await serve(siteDir(buildWeb));
const line = await slowLine(server.address().port);
const browser = await launch();

async function freshPage(width, height) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width, height });
  return { context, page };
}

try {
  await check('the picture is first seen where it stays, on a slow line, at desktop and phone sizes', async () => {
    const wrong = [];
    for (const [width, height] of [[1350, 940], [800, 640], [1920, 1080], [412, 823]]) {
      const { context, page } = await freshPage(width, height);
      await page.evaluateOnNewDocument(() => {
        window.layoutShifts = [];
        new PerformanceObserver((list) => {
          for (const entry of list.getEntries()) {
            if (!entry.hadRecentInput) window.layoutShifts.push({ value: entry.value, moved: entry.sources.map((s) => s.node?.id || s.node?.nodeName) });
          }
        }).observe({ type: 'layout-shift', buffered: true });
      });
      await page.goto(line.url, { waitUntil: 'load' });
      await waitForKeyWaits(page, 1);
      await sleep(1000);  // a shift the menu's own changes would make
      const shifts = await page.evaluate(() => window.layoutShifts);
      const total = shifts.reduce((sum, shift) => sum + shift.value, 0);
      if (!(total < 0.1)) wrong.push(`${width}x${height}: ${total.toFixed(3)}, moving ${[...new Set(shifts.flatMap((s) => s.moved))].join(', ')}`);
      await context.close();
    }
    if (wrong.length) throw new Error(`the layout shifts add up to ${wrong.join('; ')}`);
  });

  await check('a sign says the program loads until its menu shows', async () => {
    const { context, page } = await freshPage(800, 640);
    // The program's WebAssembly is held back until the sign has been looked at.
    await page.setRequestInterception(true);
    let release;
    const held = new Promise((done) => { release = done; });
    page.on('request', async (request) => {
      if (/\/algoritmi\.wasm(\.gz)?$/.test(request.url())) await held;
      request.continue();
    });
    await page.goto(line.url, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(() => document.body.classList.contains('laid-out'), { timeout: 30000 });
    const sign = () => page.$eval('#loading', (el) => ({ text: el.textContent, shown: el.checkVisibility() }));
    expectEqual(await sign(), { text: 'Se încarcă programul…', shown: true }, 'while the program loads');
    release();
    await waitForKeyWaits(page, 1);
    expectEqual((await sign()).shown, false, 'the sign shown at the menu');
    await context.close();
  });

  await check('the page\'s own lines are written with their diacritics', async () => {
    const { context, page } = await freshPage(800, 640);
    await page.goto(`http://127.0.0.1:${server.address().port}/`, { waitUntil: 'load' });
    await waitForKeyWaits(page, 1);
    const texts = await page.evaluate(() => Object.fromEntries(['note', 'ended', 'failed', 'silent', 'loading']
      .map((id) => [id, document.getElementById(id).textContent.replace(/\s+/g, ' ').trim()])));
    expectEqual(texts, {
      note: 'Muzica pornește la prima tastă (sau la un clic).',
      ended: 'Programul s-a terminat. Pornește din nou (sau apăsați o tastă)',
      failed: 'Programul nu a putut fi încărcat: . Încearcă din nou',
      silent: 'Muzica nu a putut fi încărcată (); programul merge fără muzică.',
      loading: 'Se încarcă programul…',
    }, 'the lines');
    await context.close();
  });
} finally {
  await browser.close();
  await line.close();
  server.close();
}

finish();
