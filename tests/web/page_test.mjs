// The program in the web page, in headless Chromium: the canvas equals the harness's
// framebuffer for the same keys (the menu, a typed vector's display, every demonstration's
// closing screen, "Alte metode" and its methods' closing screens, by the Right arrow and by its
// button, the menu again after the program ended and started anew, a key from the buttons
// under it, a ready vector chosen under it), the Pause key freezes a demonstration until a key, the program's keys
// never act on the page while Ctrl chords stay the browser's, Ctrl+C is no break and
// Ctrl+Break is, the music sounds after the first key, at the menu and in a demonstration,
// and the page logs no error.
//   node tests/web/page_test.mjs <build-web> <native build>
import { join, resolve } from 'node:path';
import { PageProgram, launch, openPage, serve, siteDir } from './browser.mjs';
import { expectCanvasMatches, harnessPicture } from './screen_compare.mjs';
import { checks } from './checks.mjs';

const buildWeb = resolve(process.argv[2] || 'build-web');
const native = resolve(process.argv[3] || 'build');
const renderScreen = join(native, 'tests/tools/render_screen');
const outDir = join(buildWeb, 'test-output');

const { check, finish } = checks('web');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function expectScreen(program, name) {
  await program.untilWaiting();
  program.waitsSeen--;  // the next key goes into this same wait
  await expectCanvasMatches(program.page, harnessPicture(renderScreen, outDir, name, program.keys), name, outDir);
}

// A digest of the canvas's pixels, to tell two pictures apart without carrying them over.
function canvasDigest(page) {
  return page.evaluate(() => {
    const data = window.algoritmiPage.screen.getImageData(0, 0, 640, 480).data;
    let h = 2166136261;
    for (let i = 0; i < data.length; i++) h = Math.imul(h ^ data[i], 16777619);
    return h >>> 0;
  });
}

// Waits until the program stands frozen with the title saying it is on `move`.
async function untilFrozenOn(page, move) {
  await page.waitForFunction((m) => window.algoritmi.frozen && new RegExp(`oprit - pasul ${m} din`).test(document.title),
    { timeout: 10000, polling: 10 }, move);
  await sleep(100);  // the canvas is put at the next frame
}

async function musicLevelSilent(page) {
  for (let i = 0; i < 60; i++) {
    if ((await page.evaluate(() => window.algoritmiPage.musicLevel())) < 0.0001) return;
    await sleep(100);
  }
  throw new Error('the page\'s audio output still sounds');
}

async function musicLevelHeard(page) {
  for (let i = 0; i < 60; i++) {
    if ((await page.evaluate(() => window.algoritmiPage.musicLevel())) > 0.001) return;
    await sleep(100);
  }
  throw new Error('the page\'s audio output stays silent');
}

const server = await serve(siteDir(buildWeb));
const browser = await launch();
try {
  const { page, errors } = await openPage(browser, `http://127.0.0.1:${server.address().port}/`);
  const program = new PageProgram(page);

  await check('the menu', () => expectScreen(program, 'menu'));
  await check('the line under the picture tells that sound starts at the first key', async () => {
    const note = await page.$eval('#note', (el) => (el.hidden ? '' : el.textContent));
    if (!/prima tastă/.test(note)) throw new Error(`the note reads "${note}"`);
  });

  // A short vector keeps every demonstration quick: 30, 10, 20.
  await program.press('Return', '3', 'Return', '3', '0', 'Return', '1', '0', 'Return', '2', '0', 'Return');
  await check('music at the menu after the first key, mixed at 14422 samples a second as the program asks', async () => {
    await musicLevelHeard(page);
    const rate = await page.evaluate(() => window.algoritmiPage.musicRate);
    if (rate !== 14422) throw new Error(`the music is mixed at ${rate} samples a second`);
  });
  const menuTracks = await page.evaluate(() => window.algoritmiPage.tracksStarted);
  await check('the menu after the vector was typed', () => expectScreen(program, 'menu-after-entry'));
  await check('M silences the music and says so in the title; a second M brings it back', async () => {
    await page.keyboard.press('KeyM');
    await musicLevelSilent(page);
    const muted = await page.title();
    if (muted !== 'Algoritmi de sortare - fara muzica') throw new Error(`the title reads "${muted}"`);
    await page.keyboard.press('KeyM');
    await musicLevelHeard(page);
    const back = await page.title();
    if (back !== 'Algoritmi de sortare') throw new Error(`the title reads "${back}"`);
  });
  await program.press('Down', 'Return');
  await check('the typed vector\'s display', () => expectScreen(program, 'display'));
  await program.press('space');

  for (const item of [3, 4, 5, 6, 7, 8]) {
    await program.press(...Array(item - 1).fill('Down'), 'Return');
    if (item === 3) {
      await check('going back a move shows that move\'s very canvas, and the badge says where', async () => {
        await sleep(2200);  // in the bars' pause, the notice of the music's M gone
        await page.keyboard.press('End');
        await page.waitForFunction(() => window.algoritmi.frozen && /pasul (\d+) din \1$/.test(document.title),
          { timeout: 10000, polling: 10 });
        await sleep(100);
        const moves = Number(/din (\d+)$/.exec(await page.title())[1]);
        const last = await canvasDigest(page);
        const badge = await page.$eval('#badge', (el) => (el.hidden ? '' : el.innerText.replace(/\s+/g, ' ').trim()));
        if (badge !== `OPRIT pasul ${moves} din ${moves} Spațiu ▶ ← înapoi`) throw new Error(`the badge reads "${badge}"`);
        await page.keyboard.press('ArrowLeft');
        await untilFrozenOn(page, moves - 1);
        const before = await canvasDigest(page);
        if (before === last) throw new Error('the move before the last looks as the last');
        await page.keyboard.press('ArrowRight');  // through that move, frozen where the last begins
        await untilFrozenOn(page, moves);
        if ((await canvasDigest(page)) !== last) throw new Error('on again, the last move\'s canvas differs');
        await page.keyboard.press('PageUp');
        await untilFrozenOn(page, moves - 1);
        if ((await canvasDigest(page)) !== before) throw new Error('back again, the canvas differs');
        await page.keyboard.press('F1');
        await page.waitForFunction(() => !document.getElementById('help').hidden, { timeout: 5000, polling: 10 });
        const help = await page.$eval('#help', (el) => el.innerText);
        if (!/Tastele programului/.test(help) || !/înapoi o mișcare/.test(help)) throw new Error(`the help reads "${help}"`);
        await page.keyboard.press('x');  // closes the help; the freeze stands
        await page.waitForFunction(() => document.getElementById('help').hidden, { timeout: 5000, polling: 10 });
        await untilFrozenOn(page, moves - 1);
        await page.keyboard.press('x');  // ends the freeze
        await page.waitForFunction(() => document.getElementById('badge').hidden, { timeout: 5000, polling: 10 });
      });
    }
    if (item === 4) {
      await check('Pause freezes the demonstration, a key resumes it', async () => {
        await page.keyboard.press('Pause');
        await page.waitForFunction(() => window.algoritmi.frozen, { timeout: 5000, polling: 10 });
        const before = await page.evaluate(() => window.algoritmi.framebufferVersion);
        await sleep(3500);  // beyond the bars' first showing, after which the sorting moves them
        const after = await page.evaluate(() => ({ v: window.algoritmi.framebufferVersion, f: window.algoritmi.frozen }));
        if (!after.f || after.v !== before) throw new Error(`frozen ${after.f}, framebuffer ${before} then ${after.v}`);
        await page.keyboard.press('x');  // swallowed: it only ends the freeze
        await page.waitForFunction((v) => !window.algoritmi.frozen && window.algoritmi.framebufferVersion !== v,
          { timeout: 10000, polling: 10 }, before);
      });
      await check('music in a demonstration, its own track', async () => {
        const tracks = await page.evaluate(() => window.algoritmiPage.tracksStarted);
        if (tracks <= menuTracks) throw new Error('the demonstration started no track of its own');
        await musicLevelHeard(page);
      });
    }
    await check(`item ${item}'s closing screen`, () => expectScreen(program, `item-${item}`));
    await program.press('space');
    if (item === 5) {
      await check('the counting sort\'s result', () => expectScreen(program, 'item-5-result'));
      await program.press('space');
    }
  }
  await program.press(...Array(8).fill('Down'), 'Return', '2', '0', 'Return');
  await check('the binary search\'s closing screen', () => expectScreen(program, 'item-9'));
  await program.press('space');

  // The second menu by the Right arrow: MergeSort and Interclasare each to its closing
  // prompt and back there, then Esc back to the main menu on its item.
  await program.press('Right');
  await check('the second menu', () => expectScreen(program, 'other-methods'));
  for (const name of ['merge-sort', 'merge-two']) {
    await program.press('Down', 'Return');
    await check(`${name}'s closing screen`, () => expectScreen(program, name));
    await program.press('space');
    await check(`the second menu after ${name}`, () => expectScreen(program, `other-methods-after-${name}`));
  }
  await program.press('Escape');
  await check('Esc at the second menu goes back to the main menu', () => expectScreen(program, 'menu-after-other-methods'));
  await check('"Alte metode" by the Right arrow: each method to its closing prompt, then Esc back to the main menu',
    async () => {
      await program.press('Down', 'Down', 'Right');
      await expectScreen(program, 'other-methods-again');
      await program.press('Return');
      await expectScreen(program, 'quicksort');
      await program.press('space');
      await expectScreen(program, 'other-methods-after-quicksort');
      await program.press('Up', 'Return', '2', '0', 'Return');
      await expectScreen(program, 'sequential-search');
      await program.press('space', 'Escape');
      await expectScreen(program, 'menu-after-other-methods-again');
    });
  await check('the "Alte metode" button opens it from the main menu and goes back from it', async () => {
    // Each click once the program waits, so that its key lands in the wait after it.
    await program.untilWaiting();
    await page.click('#other-methods');
    program.keys.push('Right');
    await expectScreen(program, 'other-methods-by-button');
    await program.untilWaiting();
    await page.click('#other-methods');
    program.keys.push('Left');
    await expectScreen(program, 'menu-after-button-back');
  });

  await check('Esc at the menu ends the program, and a key starts it again', async () => {
    await program.untilWaiting();
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => window.algoritmiPage.ended, { timeout: 10000 });
    if (await page.evaluate(() => window.algoritmiPage.playing)) throw new Error('the music plays on');
    const line = await page.$eval('#ended', (el) => (el.hidden ? '' : el.textContent));
    if (!/s-a terminat/.test(line)) throw new Error(`the end line reads "${line}"`);
    const lit = await page.evaluate(() => window.algoritmiPage.screen
      .getImageData(0, 0, 640, 480).data.some((v, i) => i % 4 !== 3 && v !== 0));
    if (lit) throw new Error('the picture stays on the page');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.algoritmi.waitingForKey && !window.algoritmiPage.ended, { timeout: 20000 });
    program.keys = [];
    program.waitsSeen = 0;
    await expectScreen(program, 'menu-again');
  });

  await check('the program\'s keys never act on the page; Ctrl chords stay the browser\'s', async () => {
    await page.evaluate(() => {
      const seen = {};
      const note = (e) => { seen[`${e.ctrlKey ? 'Ctrl+' : ''}${e.code}`] = e.defaultPrevented; };
      window.addEventListener('keydown', note);
      window.noteDefaults = () => { window.removeEventListener('keydown', note); return seen; };
    });
    // Tab is the page's, as in any page: it moves the focus off the picture, which takes it back.
    for (const key of ['ArrowUp', 'ArrowDown', 'Space', 'Backspace', 'Tab']) await page.keyboard.press(key);
    await page.focus('#screen');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyC');
    await page.keyboard.up('Control');
    const seen = await page.evaluate(() => window.noteDefaults());
    const want = { ArrowUp: true, ArrowDown: true, Space: true, Backspace: true, Tab: false, 'Ctrl+KeyC': false };
    for (const [key, value] of Object.entries(want)) {
      if (seen[key] !== value) throw new Error(`${key}: default prevented ${seen[key]}, wanted ${value}`);
    }
  });
  program.keys.push('Up', 'Down', 'space', 'BackSpace');
  await check('Ctrl+C is no break in the page, and the buttons under the picture give keys', async () => {
    await page.evaluate(() => {
      const button = document.querySelector('#touch-keys button[data-code="ArrowDown"]');
      button.dispatchEvent(new PointerEvent('pointerdown', { bubbles: true }));
    });
    program.keys.push('Down');
    await expectScreen(program, 'menu-after-button');
    if (await page.evaluate(() => window.algoritmiPage.ended)) throw new Error('the program ended');
  });
  await check('"Vector gata…" under the picture gives the menu a ready vector, which "Afisare" shows', async () => {
    await page.click('#vector-menu');
    await page.waitForSelector('#vector-choice[open]', { timeout: 2000 });
    await page.click('#vector-choice button[data-digit="1"]');
    program.keys.push('1');
    await page.waitForFunction(() => document.getElementById('badge').innerText.replace(/\s+/g, ' ').trim() === 'vector crescător',
      { timeout: 5000, polling: 10 }).catch(() => { throw new Error('no notice "vector crescător"'); });
    if (await page.$('#vector-choice[open]')) throw new Error('the choice stays open');
    await program.press('Return');  // the highlight stands on "Afisare"
    await expectScreen(program, 'ready-ascending');
    await program.press('space');
  });
  await check('Ctrl+Break (Ctrl+Pause) ends the program', async () => {
    await page.keyboard.down('Control');
    await page.keyboard.press('Pause');
    await page.keyboard.up('Control');
    await page.waitForFunction(() => window.algoritmiPage.ended, { timeout: 10000 });
  });

  await page.screenshot({ path: join(outDir, 'page.png') });
  await check('the page logged no error', async () => {
    if (errors.length) throw new Error(errors.join('; '));
  });
} finally {
  await browser.close();
  server.close();
}
finish();
