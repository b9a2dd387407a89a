// The page on phones and tablets, in headless Chromium with touch emulation: every button
// gives the same events as its key on the keyboard; a tapped menu item runs that item; a
// tap on a frozen animation runs it one move on; Esc tapped at the menu asks first; the
// ready vectors' choice gives the menu its digits; a link's vector is the one "Afisare"
// shows, a bad link's pieces are named under the picture, "Copiază linkul" puts the vector
// into the address and onto the clipboard (the last one typed whole while another is
// typed); the
// page reloads with no network and plays; a new build of the site replaces the kept one,
// never mixed; and the layout at six screen sizes (screenshots in <build-web>/test-output).
//   node tests/web/touch_test.mjs <build-web> <native build>
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { PageProgram, launch, serve, siteDir, waitForKeyWaits } from './browser.mjs';
import { expectCanvasMatches, harnessPicture } from './screen_compare.mjs';
import { checks, expectEqual } from './checks.mjs';

const buildWeb = resolve(process.argv[2] || 'build-web');
const native = resolve(process.argv[3] || 'build');
const renderScreen = join(native, 'tests/tools/render_screen');
const outDir = join(buildWeb, 'test-output');
const source = resolve(fileURLToPath(import.meta.url), '../../..');

const { check, finish } = checks('touch');
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Two builds of the site: the one made, and a copy with a changed page and its own worker,
// written by the build's own step.
const site = siteDir(buildWeb);
const scratch = mkdtempSync(join(tmpdir(), 'algoritmi-site-'));
const second = join(scratch, 'second');
cpSync(site, second, { recursive: true });
writeFileSync(join(second, 'index.html'),
  readFileSync(join(second, 'index.html'), 'utf8').replace('<head>', '<head>\n<meta name="build" content="second">'));
writeFileSync(join(second, 'page.css'), `${readFileSync(join(second, 'page.css'), 'utf8')}/* second */\n`);
execFileSync('cmake', [`-DSITE=${second}`, `-DTEMPLATE=${join(source, 'platform/web/page/sw.js')}`, '-P', join(source, 'cmake/site_worker.cmake')]);
const versionOf = (dir) => /const VERSION = '([0-9a-f]+)'/.exec(readFileSync(join(dir, 'sw.js'), 'utf8'))[1];

let root = site;
let networkDown = false;
const server = await serve(() => root);
server.prependListener('request', (request) => { if (networkDown) request.socket.destroy(); });
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await launch();

const PHONE = { width: 390, height: 844, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };

// A page of its own browser context (its own service worker and caches), touch emulated.
async function openTouchPage(hash = '', viewport = PHONE) {
  const context = await browser.createBrowserContext();
  await context.overridePermissions(origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const page = await context.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(`console: ${message.text()}`); });
  page.on('pageerror', (error) => errors.push(`page: ${error.message}`));
  page.on('error', (error) => errors.push(`crash: ${error.message}`));
  page.on('response', (response) => { if (response.status() >= 400) errors.push(`${response.status()}: ${response.url()}`); });
  await page.goto(`${origin}/${hash}`, { waitUntil: 'load' });
  await waitForKeyWaits(page, 1);
  return { context, page, errors, program: new PageProgram(page) };
}

async function buttonCentre(page, area) {
  const box = await (await page.$(`#touch-keys [data-area="${area}"]`)).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}
async function tapButton(page, area) {
  const { x, y } = await buttonCentre(page, area);
  await page.touchscreen.tap(x, y);
}
// A tap on the picture at the point (x, y) of its 640 by 480.
async function tapPicture(page, x, y) {
  const box = await (await page.$('#screen')).boundingBox();
  await page.touchscreen.tap(box.x + ((x + 0.5) * box.width) / 640, box.y + ((y + 0.5) * box.height) / 480);
}
const menuRowY = (item) => 138 + 13 * (item - 1) + 9;

async function expectScreen(program, name) {
  await program.untilWaiting();
  program.waitsSeen--;
  await expectCanvasMatches(program.page, harnessPicture(renderScreen, outDir, name, program.keys), name, outDir);
}

// What the page hands the program from now on is kept in window.handed and not given.
function holdEvents(page) {
  return page.evaluate(() => {
    window.handed = [];
    window.algoritmi.pageEvents.push = (...events) => window.handed.push(...events);
  });
}
async function takeHanded(page) {
  return page.evaluate(() => window.handed.splice(0));
}

async function musicHeard(page) {
  for (let i = 0; i < 100; i++) {
    if ((await page.evaluate(() => window.algoritmiPage.musicLevel())) > 0.001) return;
    await sleep(100);
  }
  throw new Error('the page\'s audio output stays silent');
}

try {
  await check('every button gives the events of its key on the keyboard', async () => {
    const { context, page, errors } = await openTouchPage();
    await holdEvents(page);
    const areas = await page.$$eval('#touch-keys button[data-code]', (buttons) => buttons.map((b) => [b.dataset.area, b.dataset.code]));
    if (areas.length !== 23) throw new Error(`${areas.length} key buttons`);
    for (const [area, code] of areas) {
      await tapButton(page, area);
      if (code === 'Escape') {  // at the menu, Esc asks first
        await page.waitForSelector('#leave-question[open]', { timeout: 2000 });
        await page.click('#leave-yes');
      }
      const fromButton = await takeHanded(page);
      await page.keyboard.press(code);
      const fromKeyboard = await takeHanded(page);
      expectEqual(fromButton, fromKeyboard, `the ${area} button (${code})`);
      if (!fromButton.length || fromButton[0].code !== code) throw new Error(`the ${area} button gave ${JSON.stringify(fromButton)}`);
    }
    // Named by a label, or by its text alone where that says it all (a digit).
    const labels = await page.$$eval('#touch-keys button', (buttons) => buttons.filter((b) => !(b.getAttribute('aria-label') || b.textContent.trim())).length);
    if (labels) throw new Error(`${labels} buttons have no name`);
    const focused = await page.evaluate(() => document.activeElement.id);
    if (focused !== 'screen') throw new Error(`the focus went to "${focused}"`);
    if (errors.length) throw new Error(errors.join('; '));
    await context.close();
  });

  await check('the ready vectors\' button offers the five; one chosen at the menu is its digit, elsewhere the choice '
      + 'says where it works', async () => {
    const { context, page, errors, program } = await openTouchPage();
    if (await page.$eval('#vector-menu', (b) => b.offsetParent !== null)) throw new Error('"Vector gata…" shows beside the touch keys');
    const choose = async (digit) => {
      await tapButton(page, 'vec');
      await page.waitForSelector('#vector-choice[open]', { timeout: 2000 });
      await page.touchscreen.tap(...Object.values(await buttonCentreOf(page, `#vector-choice button[data-digit="${digit}"]`)));
    };
    await tapButton(page, 'vec');
    await page.waitForSelector('#vector-choice[open]', { timeout: 2000 });
    const choices = await page.$$eval('#vector-choice button', (buttons) => buttons.map((b) => {
      const r = b.getBoundingClientRect();
      return { text: b.textContent, w: r.width, h: r.height };
    }));
    expectEqual(choices.map((c) => c.text), ['1 · crescător', '2 · descrescător', '3 · valori egale', '4 · valori repetate',
      '5 · valori aleatoare', 'Renunț'], 'the choices');
    for (const c of choices) if (c.w < 48 || c.h < 48) throw new Error(`"${c.text}" is ${c.w}x${c.h}`);
    await page.touchscreen.tap(...Object.values(await buttonCentreOf(page, '#vector-cancel')));
    await page.waitForFunction(() => !document.getElementById('vector-choice').open, { timeout: 2000 });

    // Each choice gives what its digit's key gives.
    await holdEvents(page);
    for (const digit of ['1', '2', '3', '4', '5']) {
      await choose(digit);
      const fromChoice = await takeHanded(page);
      await page.keyboard.press(`Digit${digit}`);
      const fromKeyboard = await takeHanded(page);
      expectEqual(fromChoice, fromKeyboard, `choice ${digit}`);
      if (!fromChoice.length || fromChoice[0].code !== `Digit${digit}`) throw new Error(`choice ${digit} gave ${JSON.stringify(fromChoice)}`);
      if (await page.$('#vector-choice[open]')) throw new Error(`choice ${digit} left the dialog open`);
    }
    await page.evaluate(() => { delete window.algoritmi.pageEvents.push; });

    // Descending, for real: the notice says so whole, and "Afisare" shows the vector the
    // harness makes with the key 2.
    await choose('2');
    program.keys.push('2');
    await page.waitForFunction(() => !document.getElementById('badge').hidden, { timeout: 5000 });
    const badge = await page.$eval('#badge', (el) => ({ text: el.innerText.replace(/\s+/g, ' ').trim(), whole: el.scrollWidth <= el.clientWidth }));
    expectEqual(badge, { text: 'vector descrescător', whole: true }, 'the notice');
    await program.press('Down', 'Return');
    await expectScreen(program, 'touch-ready-descending');

    // Away from the menu the choice changes nothing and says where it works.
    const before = await page.evaluate(() => window.algoritmi.UTF8ToString(window.algoritmi._algoritmi_vector_link()));
    await choose('1');
    await page.waitForFunction(() => !document.getElementById('vector-elsewhere').hidden, { timeout: 2000 });
    if (!(await page.$('#vector-choice[open]'))) throw new Error('the choice closed away from the menu');
    await page.touchscreen.tap(...Object.values(await buttonCentreOf(page, '#vector-cancel')));
    await tapButton(page, 'd1');  // "press any key"
    program.keys.push('1');
    await program.untilWaiting();
    const after = await page.evaluate(() => window.algoritmi.UTF8ToString(window.algoritmi._algoritmi_vector_link()));
    expectEqual(after, before, 'the vector after a choice away from the menu');
    expectEqual(before, 'v=90,81,72,63,54,45,36,27,18,9', 'the descending vector');
    if (errors.length) throw new Error(errors.join('; '));
    await context.close();
  });

  await check('a link\'s vector, a tapped item, a tap stepping a frozen animation, the Esc question, "Alte metode" by ▶ and a tapped row, the copied link',
    async () => {
      const { context, page, errors, program } = await openTouchPage('#v=30,10,20');
      const note = await page.$eval('#link-note', (el) => el.textContent);
      if (note !== '') throw new Error(`the link's line reads "${note}"`);
      // The harness types the same vector with "Introducere".
      program.keys.push('Return', '3', 'Return', '3', '0', 'Return', '1', '0', 'Return', '2', '0', 'Return');
      await tapPicture(page, 320, menuRowY(2));  // "Afisare"
      program.keys.push('Down', 'Return');
      await expectScreen(program, 'touch-link-display');
      await page.keyboard.press(' ');
      program.keys.push('space');
      await program.untilWaiting();

      // "CautareBin" from item 1: two ups, then the value typed with the buttons.
      await tapPicture(page, 250, menuRowY(9));
      program.keys.push('Up', 'Up', 'Return');
      await program.untilWaiting();
      for (const area of ['d2', 'd0', 'enter']) await tapButton(page, area);
      program.keys.push('2', '0', 'Return');
      await expectScreen(program, 'touch-search');
      await tapButton(page, 'd1');  // any key
      program.keys.push('1');
      await program.untilWaiting();

      await tapPicture(page, 320, menuRowY(4));  // "Bule"
      await page.waitForFunction(() => !window.algoritmi.waitingForKey, { timeout: 10000, polling: 10 });
      await sleep(3500);  // past the bars' first showing, so that every move draws
      await tapButton(page, 'pause');
      await page.waitForFunction(() => window.algoritmi.frozen, { timeout: 10000, polling: 10 }).catch(() => { throw new Error('Pause froze nothing'); });
      for (let step = 0; step < 2; step++) {
        const before = await page.evaluate(() => window.algoritmi.framebufferVersion);
        await tapPicture(page, 320, 240);
        await page.waitForFunction((v) => window.algoritmi.frozen && window.algoritmi.framebufferVersion !== v,
          { timeout: 10000, polling: 5 }, before).catch(() => { throw new Error(`the tap's step ${step} changed nothing`); });
      }
      await tapButton(page, 'esc');  // in a demonstration: back to the menu at once, no question
      await page.waitForFunction(() => window.algoritmi._algoritmi_at_menu() === 1, { timeout: 10000 })
        .catch(() => { throw new Error('Esc left no demonstration'); });
      if (await page.$('#leave-question[open]')) throw new Error('the question came in a demonstration');

      await tapButton(page, 'esc');
      await page.waitForSelector('#leave-question[open]', { timeout: 2000 });
      const asked = await page.$eval('#leave-text', (el) => el.textContent);
      expectEqual(asked, 'Închideți programul?', 'the question');
      await page.touchscreen.tap(...Object.values(await buttonCentreOf(page, '#leave-no')));
      await sleep(300);
      if (await page.evaluate(() => window.algoritmiPage.ended)) throw new Error('"Nu" ended the program');
      if (await page.$('#leave-question[open]')) throw new Error('the question stays open');

      // The ▶ button opens "Alte metode", where a tapped row runs its method and Esc goes back
      // to the main menu without a question.
      await program.untilWaiting();
      await tapButton(page, 'fwd');
      program.keys.push('Right');
      await program.untilWaiting();
      if ((await page.evaluate(() => window.algoritmi._algoritmi_menu_page())) !== 2) throw new Error('▶ opened no "Alte metode"');
      await tapPicture(page, 320, menuRowY(4));  // "CautareSecv": one up from the first row
      program.keys.push('Up', 'Return');
      await program.untilWaiting();
      for (const area of ['d5', 'd0', 'enter']) await tapButton(page, area);
      program.keys.push('5', '0', 'Return');
      await expectScreen(program, 'touch-sequential-search');
      await tapButton(page, 'd1');  // any key
      program.keys.push('1');
      await program.untilWaiting();
      await tapButton(page, 'esc');
      program.keys.push('Escape');
      await page.waitForFunction(() => window.algoritmi.waitingForKey && window.algoritmi._algoritmi_menu_page() === 1,
        { timeout: 10000, polling: 10 }).catch(() => { throw new Error('Esc in "Alte metode" went nowhere'); });
      if (await page.$('#leave-question[open]')) throw new Error('the question came in "Alte metode"');
      await expectScreen(program, 'touch-menu-after-other-methods');

      await page.evaluate(() => history.replaceState(null, '', '/'));
      await page.click('#copy-link');
      await page.waitForFunction(() => location.hash !== '', { timeout: 5000 });
      const copied = await page.evaluate(async () => ({ hash: location.hash, href: location.href, clip: await navigator.clipboard.readText(),
        line: document.getElementById('link-note').textContent }));
      expectEqual(copied.hash, '#v=30,10,20', 'the address');
      expectEqual(copied.clip, copied.href, 'the clipboard');
      expectEqual(copied.line, `Linkul a fost copiat: ${copied.href}`, 'the line');

      await tapButton(page, 'esc');
      await page.waitForSelector('#leave-question[open]', { timeout: 2000 });
      await page.touchscreen.tap(...Object.values(await buttonCentreOf(page, '#leave-yes')));
      await page.waitForFunction(() => window.algoritmiPage.ended, { timeout: 10000 });
      if (errors.length) throw new Error(errors.join('; '));
      await context.close();
    });

  await check('an exercise by taps: "Exersează" on Bule of 3 1 2, the bars and the answers tapped, every answer right, the result copied',
    async () => {
      const { context, page, errors, program } = await openTouchPage('#v=3,1,2');
      for (let i = 0; i < 3; i++) {
        await program.untilWaiting();
        await tapButton(page, 'down');
      }
      await program.untilWaiting();
      await tapButton(page, 'exer');  // a phone's E: the row under the picture leaves "Exersează" out
      const question = (n) => page.waitForFunction((k) => {
        const lines = window.algoritmiPage.exercise.state.lines;
        return window.algoritmi.waitingForKey && lines.length > 0 && lines[0].startsWith(`Întrebarea ${k} `);
      }, { timeout: 30000, polling: 10 }, n).catch(() => { throw new Error(`question ${n} did not come`); });
      const tapAnswer = async (label) => {
        const button = (await page.evaluateHandle((l) => [...document.querySelectorAll('#exercise button')].find((b) => b.textContent === l), label)).asElement();
        const box = button && await button.boundingBox();
        if (!box) {
          await page.screenshot({ path: join(outDir, 'touch-exercise-no-button.png') });
          throw new Error(`no button "${label}" in ${await page.$eval('#exercise', (el) => el.outerHTML)}`);
        }
        await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      };
      // Bubble sort of 3 1 2: the bars 1 and 2, exchanged; 2 and 3, exchanged; 1 and 2, kept.
      const bar = (position) => 50 * position + 35;
      await question(1);
      await tapPicture(page, bar(1), 150);
      await tapPicture(page, bar(2), 150);
      await question(2);
      await tapAnswer('Da');
      await question(3);
      await tapPicture(page, bar(2), 150);
      await tapPicture(page, bar(3) + 4, 150);
      await question(4);
      await tapAnswer('Da');
      await question(5);
      await tapPicture(page, bar(1) - 4, 150);
      await tapPicture(page, bar(2), 150);
      await question(6);
      await tapAnswer('Nu');
      await page.waitForFunction(() => window.algoritmiPage.exercise.state.summary, { timeout: 30000, polling: 10 })
        .catch(() => { throw new Error('no summary came'); });
      const shown = await page.evaluate(() => ({ box: document.getElementById('exercise').innerText,
        badge: document.getElementById('badge').innerText }));
      if (!shown.box.includes('Exercițiu încheiat: corecte 6 din 6')) throw new Error(`the box reads "${shown.box}"`);
      if (!shown.badge.includes('corecte 6') || !shown.badge.includes('din 6')) throw new Error(`the badge reads "${shown.badge}"`);
      await tapAnswer('Copiază rezultatul');
      await page.waitForFunction(() => document.getElementById('exercise').innerText.includes('Copiat.'), { timeout: 5000 })
        .catch(() => { throw new Error('the result was not copied'); });
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      if (!/^Metoda bulelor: corecte 6 din 6, în \d+ s$/.test(copied)) throw new Error(`the clipboard holds "${copied}"`);
      if (errors.length) throw new Error(errors.join('; '));
      await context.close();
    });

  await check('a bad link is named in one line under the picture, and a link opened in the page starts it anew', async () => {
    const { context, page, errors } = await openTouchPage('#v=5,abc,300&x=1');
    const line = () => page.$eval('#link-note', (el) => el.textContent);
    expectEqual(await line(), 'Din link nu s-a înțeles: „abc”, „300”, „x=1” (1-10 valori, de la 1 la 99).', 'the line');
    const link = await page.evaluate(() => window.algoritmi.UTF8ToString(window.algoritmi._algoritmi_vector_link()));
    expectEqual(link, 'v=5', 'the vector');
    // On the upright phone the line is whole, within the window, under the picture.
    const box = await page.$eval('#link-note', (el) => { const r = el.getBoundingClientRect(); return { y: r.y, h: r.height }; });
    if (box.h > 40 || box.y < 292 || box.y + box.h > 844 - 290) throw new Error(`the line lies at ${JSON.stringify(box)}`);
    await page.evaluate(() => { location.hash = '#%E2%80%A6,0'; });
    await page.waitForFunction(() => window.algoritmi?.waitingForKey && document.getElementById('link-note').textContent.includes('aleator'),
      { timeout: 20000 });
    expectEqual(await line(), 'Din link nu s-a înțeles: „…,0” (1-10 valori, de la 1 la 99); vectorul e aleator.', 'the line');
    const count = await page.evaluate(() => window.algoritmi.UTF8ToString(window.algoritmi._algoritmi_vector_link()).split(',').length);
    expectEqual(count, 10, 'the random vector\'s count');
    if (errors.length) throw new Error(errors.join('; '));
    await context.close();
  });

  await check('every part of a link left out is named, a control character in a piece or a cut however long', async () => {
    const encoded = '%C8%9B'.repeat(1000);  // "ț", a thousand times: cut inside an escape
    const cases = [
      ['#v=5,3%00&x=1', 'v=5', 'Din link nu s-a înțeles: „3%00”, „x=1” (1-10 valori, de la 1 la 99).'],
      ['#v=9%00,8,7', 'v=8,7', 'Din link nu s-a înțeles: „9%00” (1-10 valori, de la 1 la 99).'],
      [`#v=5%2C3%2C8&y=${encoded}`, 'v=5,3,8', 'Din link nu s-a înțeles: „y=țțțțț...” (1-10 valori, de la 1 la 99).'],
      [`#v=5,3,8,1${'&'.repeat(5000)}x=1`, 'v=5,3,8,1', 'Din link nu s-a înțeles: „...” (1-10 valori, de la 1 la 99).'],
    ];
    const wrong = [];
    for (const [hash, vector, line] of cases) {
      const { context, page, errors } = await openTouchPage(hash);
      const shown = await page.evaluate(() => ({
        vector: window.algoritmi.UTF8ToString(window.algoritmi._algoritmi_vector_link()),
        line: document.getElementById('link-note').textContent,
      }));
      try {
        expectEqual(shown, { vector, line }, hash.slice(0, 40));
      } catch (error) {
        wrong.push(error.message);
      }
      wrong.push(...errors);
      await context.close();
    }
    if (wrong.length) throw new Error(wrong.join('; '));
  });

  await check('while a vector is typed, "Copiază linkul" copies the last one typed whole', async () => {
    const { context, page, errors, program } = await openTouchPage('#v=5,3,8,1');
    const copied = async () => {
      await program.untilWaiting();
      program.waitsSeen--;
      await page.evaluate(() => history.replaceState(null, '', '/'));
      await page.click('#copy-link');
      await page.waitForFunction(() => location.hash !== '', { timeout: 5000 });
      return page.evaluate(() => location.hash);
    };
    await program.press('Return', '7', 'Return', '4', '2');  // "Introducere", size 7, then 42 not yet accepted
    expectEqual(await copied(), '#v=5,3,8,1', 'the address during the entry');
    await program.press('Return', '1', 'Return', '2', 'Return', '3', 'Return', '4', 'Return', '5', 'Return', '6', 'Return');
    expectEqual(await copied(), '#v=42,1,2,3,4,5,6', 'the address after it');
    if (errors.length) throw new Error(errors.join('; '));
    await context.close();
  });

  await check('with no network the page reloads, shows the menu and plays; a new build replaces the kept one whole',
    async () => {
      const { context, page, errors } = await openTouchPage();
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 })
        .catch(() => { throw new Error('the service worker never took the page'); });
      const first = versionOf(site);
      expectEqual(await page.evaluate(() => caches.keys()), [`algoritmi-${first}`], 'the caches');

      networkDown = true;
      await page.setOfflineMode(true);
      await page.reload({ waitUntil: 'load' });
      await waitForKeyWaits(page, 1);
      await page.keyboard.press('ArrowDown');
      await musicHeard(page);
      await page.setOfflineMode(false);
      networkDown = false;

      root = second;
      await page.reload({ waitUntil: 'load' });  // still the kept build, while the new one comes in
      await waitForKeyWaits(page, 1);
      const kept = await page.evaluate(async () => ({ build: !!document.querySelector('meta[name=build]'),
        css: (await (await fetch('page.css')).text()).includes('second') }));
      expectEqual(kept, { build: false, css: false }, 'the page at the load that finds the new build');
      await page.waitForFunction(async () => !!(await navigator.serviceWorker.getRegistration())?.waiting, { timeout: 30000, polling: 100 })
        .catch(() => { throw new Error('the new build never came in'); });
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => !!document.querySelector('meta[name=build]') && (window.algoritmi?.keyWaits || 0) > 0,
        { timeout: 30000, polling: 50 }).catch(async () => {
          const state = await page.evaluate(async () => {
            const r = await navigator.serviceWorker.getRegistration();
            return { html: document.documentElement.outerHTML.slice(0, 150), active: r?.active?.state, waiting: r?.waiting?.state,
              installing: r?.installing?.state, caches: await caches.keys() };
          }).catch((e) => String(e));
          throw new Error(`the new build did not take over: ${JSON.stringify(state)}`);
        });
      const css = await page.evaluate(async () => (await (await fetch('page.css')).text()).includes('second'));
      expectEqual(css, true, 'the new build\'s style after the new build took over');
      const newCache = `algoritmi-${versionOf(second)}`;
      await page.waitForFunction(async (name) => JSON.stringify(await caches.keys()) === JSON.stringify([name]),
        { timeout: 10000, polling: 100 }, newCache)
        .catch(async () => { throw new Error(`the caches are ${JSON.stringify(await page.evaluate(() => caches.keys()))}`); });
      if (versionOf(second) === first) throw new Error('the changed site kept its version');
      if (errors.length) throw new Error(errors.join('; '));
      await context.close();
      root = site;
    });

  await check('the page can be installed as an app, with its Romanian names and its own icon', async () => {
    const page = await browser.defaultBrowserContext().newPage();  // a private window installs nothing
    await page.goto(`${origin}/`, { waitUntil: 'load' });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
    const client = await page.createCDPSession();
    expectEqual((await client.send('Page.getInstallabilityErrors')).installabilityErrors, [], 'installability errors');
    const manifest = JSON.parse((await client.send('Page.getAppManifest')).data);
    expectEqual([manifest.name, manifest.short_name, manifest.lang], ['Algoritmi de sortare', 'Algoritmi', 'ro'], 'the names');
    const icon = await page.evaluate(async () => {
      const bitmap = await createImageBitmap(await (await fetch('icons/algoritmi-192.png')).blob());
      return [bitmap.width, bitmap.height];
    });
    expectEqual(icon, [192, 192], 'the icon\'s size');
    await page.close();
  });

  const sizes = [[390, 844], [844, 390], [768, 1024], [1024, 768], [1366, 768], [1920, 1080]];
  for (const [width, height] of sizes) {
    for (const touch of width >= 1366 ? [true, false] : [true]) {
      const name = `layout-${width}x${height}${touch ? '' : '-mouse'}`;
      await check(`the layout at ${width}x${height}${touch ? ' (touch)' : ' (mouse)'}`, async () => {
        const { context, page, errors } = await openTouchPage('', { width, height, hasTouch: touch, isMobile: touch && width < 1000,
          deviceScaleFactor: 1 });
        const look = () => page.evaluate(() => {
          const rect = (el) => { const r = el.getBoundingClientRect(); return { x: r.x, y: r.y, w: r.width, h: r.height }; };
          return { canvas: rect(document.getElementById('screen')),
            buttons: [...document.querySelectorAll('#touch-keys button')].filter((b) => b.offsetParent).map((b) => ({ area: b.dataset.area, ...rect(b) })),
            lines: [...document.querySelectorAll('#stage > p')].filter((p) => !p.hidden).map(rect) };
        });
        const before = await look();
        await page.screenshot({ path: join(outDir, `${name}.png`) });
        const { canvas, buttons } = before;
        if (Math.abs(canvas.w * 3 - canvas.h * 4) > 4) throw new Error(`the picture is ${canvas.w}x${canvas.h}`);
        if (canvas.x < 0 || canvas.y < 0 || canvas.x + canvas.w > width || canvas.y + canvas.h > height) throw new Error('the picture leaves the window');
        if (width === 390 && (canvas.w !== 390 || canvas.y !== 0)) throw new Error(`upright, the picture is ${JSON.stringify(canvas)}`);
        if (touch !== (buttons.length === 25)) throw new Error(`${buttons.length} buttons shown`);
        for (const b of buttons) {
          if (b.w < 48 || b.h < 48) throw new Error(`${b.area} is ${b.w}x${b.h}`);
          if (b.x < 0 || b.y < 0 || b.x + b.w > width || b.y + b.h > height) throw new Error(`${b.area} leaves the window`);
          if (b.x < canvas.x + canvas.w && b.x + b.w > canvas.x && b.y < canvas.y + canvas.h && b.y + b.h > canvas.y) throw new Error(`${b.area} covers the picture`);
        }
        for (const line of before.lines) {
          if (line.y + line.h > height) throw new Error('a line under the picture leaves the window');
        }
        if (touch) {
          const esc = buttons.find((b) => b.area === 'esc'), enter = buttons.find((b) => b.area === 'enter');
          if (Math.hypot(esc.x - enter.x, esc.y - enter.y) < 150) throw new Error('Esc lies next to Enter');
        }
        // The hint goes at the first key; the picture stays where it was.
        await page.keyboard.press('ArrowDown');
        await page.waitForFunction(() => document.getElementById('note').hidden);
        expectEqual((await look()).canvas, canvas, 'the picture after the hint went');
        if (errors.length) throw new Error(errors.join('; '));
        await context.close();
      });
    }
  }
} finally {
  await browser.close();
  server.close();
  rmSync(scratch, { recursive: true, force: true });
}

async function buttonCentreOf(page, selector) {
  const box = await (await page.$(selector)).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

finish();
