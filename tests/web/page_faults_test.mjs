// The page when things go wrong, in headless Chromium: a file the server cannot give (the
// program's script or WebAssembly, damaged or missing, or one that does not instantiate)
// says so on the page with a button that tries again and then starts the program; missing
// or damaged fonts and music leave the program running, as on the desktop; a player that
// cannot load leaves it running without music and says so; a new start begins from the
// defaults; one program runs at a time, however often a start is asked for, and an ended
// program's memory is released across a hundred restarts; keys batched with the Enter that
// starts a demonstration act in its animation; and random keys, batches and restarts leave
// the page with one sound program.
//   node tests/web/page_faults_test.mjs <build-web> <native build>
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { launch, serve, siteDir } from './browser.mjs';
import { expectCanvasMatches, harnessPicture } from './screen_compare.mjs';
import { checks } from './checks.mjs';

const buildWeb = resolve(process.argv[2] || 'build-web');
const native = resolve(process.argv[3] || 'build');
const renderScreen = join(native, 'tests/tools/render_screen');
const outDir = join(buildWeb, 'test-output');

const { check, finish } = checks('web fault');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const menuPicture = harnessPicture(renderScreen, outDir, 'faults-menu', []);

// A WebAssembly module that compiles but asks for an import the program's script lacks.
const UNLINKABLE_WASM = Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0, 1, 4, 1, 0x60, 0, 0,
  2, 8, 1, 1, 0x61, 2, 0x7a, 0x7a, 0, 0]);

// Opens the page with `faults` in force: file name (as the URL ends) to 'missing' (a 404),
// 'damaged' (its first bytes only) or a Buffer to serve instead. A fault of the program's
// script or WebAssembly holds for its gzipped copy too, which is what the page asks for.
// `faults` may be changed later, for a new try.
async function openWithFaults(browser, url, faults) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 640 });
  const log = [];
  page.on('console', (message) => log.push(`${message.type()}: ${message.text()}`));
  page.on('pageerror', (error) => log.push(`pageerror: ${error.message}`));
  // What the server gives is under test: the copy of the site a service worker keeps from
  // an earlier case would stand in for it.
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  page.on('request', async (request) => {
    const path = new URL(request.url()).pathname;
    const fault = Object.entries(faults).find(([file]) => path.endsWith(`/${file}`) || path.endsWith(`/${file}.gz`))?.[1];
    if (!fault) return request.continue();
    if (fault === 'missing') return request.respond({ status: 404, body: '' });
    if (Buffer.isBuffer(fault)) return request.respond({ status: 200, contentType: 'application/wasm', body: fault });
    const whole = await (await fetch(request.url())).arrayBuffer();
    return request.respond({ status: 200, contentType: path.endsWith('.js') ? 'text/javascript' : 'application/octet-stream',
      body: Buffer.from(whole).subarray(0, 100) });
  });
  await page.goto(url, { waitUntil: 'load' });
  return { page, log };
}

const waitForMenu = (page, timeout = 20000) => page.waitForFunction(
  () => window.algoritmi?.waitingForKey && window.algoritmiPage.phase === 'running', { timeout, polling: 10 });
const shown = (page, id) => page.$eval(`#${id}`, (el) => (el.hidden ? '' : el.textContent.replace(/\s+/g, ' ').trim()));
const canvasLit = (page) => page.evaluate(() => window.algoritmiPage.screen
  .getImageData(0, 0, 640, 480).data.some((v, i) => i % 4 !== 3 && v !== 0));

// Presses keys in the page in one task, as one batch of events reaches the program.
function pressBatch(page, codes) {
  return page.evaluate((list) => {
    const keys = { Escape: 'Escape', Enter: 'Enter', ArrowDown: 'ArrowDown', ArrowUp: 'ArrowUp', Space: ' ', KeyM: 'm' };
    for (const code of list) {
      const key = keys[code] ?? (code.startsWith('Digit') ? code.slice(5) : code.slice(3).toLowerCase());
      window.dispatchEvent(new KeyboardEvent('keydown', { code, key, bubbles: true }));
      window.dispatchEvent(new KeyboardEvent('keyup', { code, key, bubbles: true }));
    }
  }, codes);
}

async function musicLevel(page, heard) {
  for (let i = 0; i < 60; i++) {
    const level = await page.evaluate(() => window.algoritmiPage.musicLevel());
    if (heard ? level > 0.001 : level < 0.0001) return;
    await sleep(100);
  }
  throw new Error(`the page's audio output stays ${heard ? 'silent' : 'sounding'}`);
}

const server = await serve(siteDir(buildWeb));
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch();
try {
  for (const [file, fault] of [['algoritmi.wasm', 'missing'], ['algoritmi.wasm', 'damaged'],
    ['algoritmi.wasm', UNLINKABLE_WASM], ['algoritmi.js', 'missing'], ['algoritmi.js', 'damaged']]) {
    const what = Buffer.isBuffer(fault) ? 'that does not instantiate' : fault;
    await check(`${file} ${what}: one line names it, and "Încearcă din nou" starts the program once it loads`, async () => {
      const faults = { [file]: fault };
      const { page } = await openWithFaults(browser, url, faults);
      await page.waitForFunction(() => !document.getElementById('failed').hidden, { timeout: 20000 });
      const line = await shown(page, 'failed');
      if (line !== `Programul nu a putut fi încărcat: ${file}. Încearcă din nou`) throw new Error(`the line reads "${line}"`);
      if (await canvasLit(page)) throw new Error('the canvas shows something');
      // Trying again while the file still fails says so again.
      await page.click('#retry');
      await page.waitForFunction(() => window.algoritmiPage.phase === 'failed' && !document.getElementById('failed').hidden,
        { timeout: 20000 });
      delete faults[file];
      await page.click('#retry');
      await waitForMenu(page);
      if (await shown(page, 'failed')) throw new Error('the failure line stays');
      await expectCanvasMatches(page, menuPicture, `faults-${file}-retried`, outDir);
      await page.close();
    });
  }

  await check('the program unpacked where its gzipped copy is asked for, as a server that sends the copy with Content-Encoding: gzip gives it: the program starts', async () => {
    const plain = (name) => readFileSync(join(siteDir(buildWeb), name));
    const { page } = await openWithFaults(browser, url, { 'algoritmi.wasm.gz': plain('algoritmi.wasm'), 'algoritmi.js.gz': plain('algoritmi.js') });
    await waitForMenu(page);
    await expectCanvasMatches(page, menuPicture, 'faults-unpacked', outDir);
    await page.close();
  });

  await check('missing and damaged fonts and music: the program runs on, and says which font stands in', async () => {
    const { page, log } = await openWithFaults(browser, url,
      { 'LITT.CHR': 'missing', 'LCOM.CHR': 'damaged', 'atomix.mod': 'missing', 'circ.mod': 'damaged' });
    await waitForMenu(page);
    if (!(await canvasLit(page))) throw new Error('the canvas stays black');
    if (await shown(page, 'failed')) throw new Error('the page says the program failed');
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => window.algoritmi.keyWaits >= 2, { timeout: 10000 });
    for (const font of ['LITT.CHR', 'LCOM.CHR']) {
      if (!log.some((line) => line.includes(`cannot use the font file /data/${font}`)))
        throw new Error(`nothing says that ${font} could not be used: ${log.join('; ')}`);
    }
    await page.close();
  });

  for (const [file, when] of [['chiptune3/chiptune3.js', 'at once'], ['chiptune3/chiptune3.worklet.js', 'at the first key']]) {
    await check(`the player's ${file} missing: the program runs without music, one line says so ${when}, and no sound device runs`, async () => {
      const { page } = await openWithFaults(browser, url, { [file.split('/')[1]]: 'missing' });
      await waitForMenu(page);
      await expectCanvasMatches(page, menuPicture, 'faults-no-player', outDir);
      await page.keyboard.press('ArrowDown');
      await page.waitForFunction(() => !document.getElementById('silent').hidden, { timeout: 10000 });
      const line = await shown(page, 'silent');
      if (line !== `Muzica nu a putut fi încărcată (${file}); programul merge fără muzică.`)
        throw new Error(`the line reads "${line}"`);
      await page.keyboard.press('ArrowUp');
      await page.waitForFunction(() => window.algoritmi.keyWaits >= 3, { timeout: 10000 });
      await expectCanvasMatches(page, menuPicture, 'faults-no-player-keys', outDir);
      await page.waitForFunction(() => window.algoritmiPage.soundRunning === false, { timeout: 5000 })
        .catch(() => { throw new Error('the page keeps a sound device running with nothing to play'); });
      await page.close();
    });
  }

  const { page, log } = await openWithFaults(browser, url, {});
  await waitForMenu(page);
  const endAtTheMenu = async () => {
    await pressBatch(page, ['Escape']);
    await page.waitForFunction(() => window.algoritmiPage.ended, { timeout: 10000 });
  };

  await check('a new start begins from the defaults: title, pace, music on, the first M heard', async () => {
    await page.keyboard.press('KeyM');
    await page.keyboard.press('Equal');  // + (=) : twice the pace
    await page.waitForFunction(() => document.title === 'Algoritmi de sortare - viteza x2, fara muzica', { timeout: 5000 });
    await endAtTheMenu();
    await page.keyboard.press('Enter');
    await waitForMenu(page);
    const title = await page.title();
    if (title !== 'Algoritmi de sortare') throw new Error(`the new run's title reads "${title}"`);
    if (await page.evaluate(() => window.algoritmiPage.muted)) throw new Error('the player stays muted');
    await musicLevel(page, true);
    await page.keyboard.press('KeyM');
    await musicLevel(page, false);
    if ((await page.title()) !== 'Algoritmi de sortare - fara muzica') throw new Error('the first M is not in the title');
    await page.keyboard.press('KeyM');
  });

  await check('Esc batched with the Enter that starts bubble sort leaves the demonstration at once', async () => {
    const waits = await page.evaluate(() => window.algoritmi.keyWaits);
    await pressBatch(page, ['ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter', 'Escape']);
    // The ten random bars take many seconds to sort; left, the menu is back at once.
    await page.waitForFunction((n) => window.algoritmi.waitingForKey && window.algoritmi.keyWaits > n,
      { timeout: 3000, polling: 10 }, waits);
    await expectCanvasMatches(page, menuPicture, 'faults-batched-esc', outDir);
  });

  await check('one program at a time: starts while one runs or starts are ignored', async () => {
    await page.evaluate(() => window.algoritmiPage.start());  // it runs: ignored
    const before = await page.evaluate(() => window.algoritmiPage.instances);
    await endAtTheMenu();
    await page.evaluate(() => {
      const again = document.getElementById('again');
      again.click();
      again.click();
      window.algoritmiPage.start();
    });
    await waitForMenu(page);
    await page.evaluate(() => window.algoritmiPage.start());
    await sleep(300);
    const after = await page.evaluate(() => window.algoritmiPage.instances);
    if (after !== before + 1) throw new Error(`${after - before} programs started`);
    await musicLevel(page, true);
  });

  await check('a hundred restarts, each asked for twice: one program each, and the ended ones\' memory released', async () => {
    const result = await page.evaluate(async () => {
      const until = (test) => new Promise((done, fail) => {
        const limit = performance.now() + 10000;
        const look = () => (test() ? done() : performance.now() > limit ? fail(new Error('timed out')) : setTimeout(look, 1));
        look();
      });
      const escape = { kind: 'key', code: 'Escape', layoutChar: 0, mods: 0, repeat: false };
      const first = window.algoritmiPage.instances;
      const start = performance.now();
      for (let i = 0; i < 100; i++) {
        await until(() => window.algoritmi?.waitingForKey && window.algoritmiPage.phase === 'running');
        window.algoritmi.pageEvents.push(escape);
        window.algoritmi.wakeProgram?.();
        await until(() => window.algoritmiPage.ended);
        document.getElementById('again').click();
        document.getElementById('again').click();
      }
      await until(() => window.algoritmi?.waitingForKey && window.algoritmiPage.phase === 'running');
      return { made: window.algoritmiPage.instances - first, ms: Math.round(performance.now() - start) };
    });
    if (result.made !== 100) throw new Error(`${result.made} programs started for 100 restarts`);
    const session = await page.target().createCDPSession();
    let live = 0;
    for (let i = 0; i < 5; i++) {
      await session.send('HeapProfiler.collectGarbage');
      await sleep(50);
      live = await page.evaluate(() => window.algoritmiPage.liveMemories());
      if (live <= 2) break;
    }
    await session.detach();
    console.log(`  ${result.made} restarts in ${result.ms} ms; ${live} instances' memories still held`);
    if (live > 2) throw new Error(`${live} instances' memories are held after 100 restarts`);
    await expectCanvasMatches(page, menuPicture, 'faults-after-restarts', outDir);
  });

  await check('random keys, batches of them and restarts leave one sound program', async () => {
    let seed = 20261225;
    const random = (n) => {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      return seed % n;
    };
    const codes = ['ArrowDown', 'ArrowUp', 'Enter', 'Escape', 'Space', 'KeyM', 'Digit1', 'Digit5', 'KeyQ'];
    // Every program made has ended, but the one that runs or starts now.
    const oneAtATime = () => page.evaluate(() => {
      const p = window.algoritmiPage;
      return { phase: p.phase, beside: p.instances - p.ends - (p.phase === 'running' || p.phase === 'starting' ? 1 : 0) };
    });
    for (let i = 0; i < 150; i++) {
      if (random(10) === 0) {
        await page.evaluate(() => { document.getElementById('again').click(); window.algoritmiPage.start(); });
      } else {
        await pressBatch(page, Array.from({ length: 1 + random(5) }, () => codes[random(codes.length)]));
      }
      await sleep(random(3) * 10);
      const { beside } = await oneAtATime();
      if (beside > 0) throw new Error(`${beside} more programs run beside the page's`);
    }
    const state = await oneAtATime();
    if (state.phase !== 'running' && state.phase !== 'ended') throw new Error(`the page stands ${state.phase}`);
    if (state.phase === 'running') {
      // Whatever screen it is on, the program still takes keys and ends by Esc at the menu.
      for (let i = 0; i < 40 && (await page.evaluate(() => window.algoritmiPage.phase)) === 'running'; i++) {
        await pressBatch(page, ['Digit1', 'Enter', 'Escape']);
        await sleep(100);
      }
    }
    await page.waitForFunction(() => window.algoritmiPage.ended, { timeout: 60000 });
    await page.evaluate(() => document.getElementById('again').click());
    await waitForMenu(page);
    await expectCanvasMatches(page, menuPicture, 'faults-after-fuzzing', outDir);
    const errors = log.filter((line) => line.startsWith('error') || line.startsWith('pageerror'));
    if (errors.length) throw new Error(errors.join('; '));
  });
  await page.close();
} finally {
  await browser.close();
  server.close();
}
finish();
