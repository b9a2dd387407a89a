// The lesson panel in headless Chromium: at the menu it previews the highlighted method's
// code and cost; after the bubble sort of 3, 1, 2 it shows the line
// that ran last, 3 comparisons and 2 exchanges, the move it stands on as the title does, and
// the closing sentence, which its live region says last, it showed every step, a step through the frozen
// animation shows the move it stops on as the title does, it stands beside the picture
// in a wide window and below it in an upright one, and C and its button show and hide it
// without the key reaching the program.
//   node tests/web/panel_test.mjs <build-web>
import { join, resolve } from 'node:path';
import { mkdirSync } from 'node:fs';
import { PageProgram, launch, openPage, serve, siteDir } from './browser.mjs';
import { checks } from './checks.mjs';

const buildWeb = resolve(process.argv[2] || 'build-web');
const outDir = join(buildWeb, 'test-output');
mkdirSync(outDir, { recursive: true });

const { check, finish } = checks('panel');

function expectEqual(what, got, wanted) {
  const g = JSON.stringify(got);
  const w = JSON.stringify(wanted);
  if (g !== w) throw new Error(`${what}: ${g}, wanted ${w}`);
}

// What the panel shows now, as text, and where it and the picture stand.
function panelState(page) {
  return page.evaluate(() => {
    const box = (el) => {
      const r = el.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const panel = document.getElementById('lesson');
    return {
      hidden: panel.hidden,
      title: document.getElementById('lesson-title').textContent,
      running: [...document.querySelectorAll('#lesson-code [aria-current]')].map((el) => el.textContent),
      counts: document.getElementById('lesson-counts').textContent,
      replayStep: document.getElementById('lesson-replay-step').textContent,
      pageTitle: document.title,
      sentence: document.getElementById('lesson-sentence').textContent,
      live: document.getElementById('spoken').getAttribute('aria-live'),
      spoken: document.getElementById('spoken').textContent,
      cost: [...document.querySelectorAll('#lesson-cost li')].map((el) => el.textContent),
      vector: [...document.querySelectorAll('#lesson-vector li')].map((el) => el.textContent),
      panel: box(panel),
      picture: box(document.getElementById('screen')),
      view: { width: window.innerWidth, height: window.innerHeight },
    };
  });
}

const SENTENCES_312 = [
  'Sunt 3 elemente: m = 3, deci prima trecere compară vecinii până la a[3].',
  'Compar a[1] = 3 cu a[2] = 1.',
  '3 > 1: le interschimb. aux = 3: a[1] primește 1, a[2] primește 3.',
  'ultim = 1: ultima interschimbare de până acum e la poziția 1.',
  'Compar a[2] = 3 cu a[3] = 2.',
  '3 > 2: le interschimb. aux = 3: a[2] primește 2, a[3] primește 3.',
  'ultim = 2: ultima interschimbare de până acum e la poziția 2.',
  'Compar a[1] = 1 cu a[2] = 2.',
  '1 ≤ 2: rămân pe loc.',
  'm = ultim = 0: ultima trecere n-a interschimbat nimic, vectorul este sortat. În total: 3 comparații, 2 interschimbări.',
];

const server = await serve(siteDir(buildWeb));
const browser = await launch();
try {
  const { page, errors } = await openPage(browser, `http://127.0.0.1:${server.address().port}/`);
  // A 16:9 window: room for the panel beside the picture.
  await page.setViewport({ width: 1280, height: 720 });
  const program = new PageProgram(page);

  await check('between lessons the panel beside the picture lists the keys', async () => {
    await program.untilWaiting();
    program.waitsSeen--;
    const state = await panelState(page);
    if (state.hidden) throw new Error('no panel in a 16:9 window');
    // Every key of the help screen's table, F1, F11 and the replay's arrows among them.
    await page.waitForFunction(() => document.querySelectorAll('#lesson-keys dt').length > 0, { timeout: 10000 });
    const keys = await page.$$eval('#lesson-keys > div', (rows) => rows.map((row) => row.textContent));
    for (const row of ['F1 (oriunde): acest ajutor; programul stă oprit', 'Alt+Enter, F11 (oriunde): ecran complet și înapoi',
      '←, Backspace, Page Up (animație): înapoi o mișcare, oprit acolo', 'C (oriunde): panoul lecției, afișat sau ascuns',
      'L (animație): codul din panou în C++ sau în pseudocod']) {
      if (!keys.includes(row)) throw new Error(`no "${row}" among the keys: ${JSON.stringify(keys)}`);
    }
    // The same rows as the help screen (F1), in its order.
    await page.keyboard.press('F1');
    await page.waitForFunction(() => !document.getElementById('help').hidden, { timeout: 5000 });
    const help = await page.$$eval('#help tr', (rows) => rows.map((row) => {
      const [keys, where, what] = [...row.cells].map((cell) => cell.textContent);
      return `${keys} (${where}): ${what}`;
    }));
    await page.keyboard.press('KeyX');  // closes the help, and is swallowed
    await page.waitForFunction(() => document.getElementById('help').hidden, { timeout: 5000 });
    expectEqual('the keys beside the help screen\'s', keys, help);
  });

  await check('at the menu the panel previews the highlighted method, and lists the keys elsewhere', async () => {
    const preview = () => page.evaluate(() => ({
      title: document.getElementById('lesson-title').textContent,
      lines: document.querySelectorAll('#lesson-code .line').length,
      running: document.querySelectorAll('#lesson-code [aria-current]').length,
      cost: [...document.querySelectorAll('#lesson-cost li')].map((el) => el.textContent),
      costShown: !document.getElementById('lesson-cost').hidden,
      countsShown: !document.getElementById('lesson-counts').hidden,
      keysShown: !document.getElementById('lesson-keys').hidden,
    }));
    await program.press('Down', 'Down', 'Down');  // "Bule"
    await page.waitForFunction(() => document.getElementById('lesson-title').textContent === 'Metoda bulelor',
      { timeout: 10000, polling: 10 });
    const bubble = await preview();
    await page.screenshot({ path: join(outDir, 'panel-menu-preview.png') });
    if (bubble.lines < 8 || bubble.running !== 0) throw new Error(`${bubble.lines} code lines, ${bubble.running} running`);
    expectEqual('cost shown, counts and keys hidden', [bubble.costShown, bubble.countsShown, bubble.keysShown],
      [true, false, false]);
    expectEqual('cost heading', bubble.cost[0], 'Costul:');
    if (bubble.cost.length !== 4) throw new Error(`${bubble.cost.length} cost lines`);
    await program.press('Up', 'Up', 'Up');  // "Introducere": the keys again
    await page.waitForFunction(() => !document.getElementById('lesson-keys').hidden, { timeout: 10000, polling: 10 });
    const keys = await preview();
    expectEqual('title, cost shown', [keys.title, keys.costShown], ['Lecția', false]);
  });

  // Every sentence the panel shows, in order.
  await page.evaluate(() => {
    window.saidSentences = [];
    const sentence = document.getElementById('lesson-sentence');
    new MutationObserver(() => {
      const text = sentence.textContent;
      if (text && window.saidSentences.at(-1) !== text) window.saidSentences.push(text);
    }).observe(sentence, { childList: true, characterData: true, subtree: true });
  });
  await program.press('Return', '3', 'Return', '3', 'Return', '1', 'Return', '2', 'Return');
  await program.press('Down', 'Down', 'Down', 'Return');
  await check('while the pair (2, 3) is compared: the running line, the pair and the counts so far', async () => {
    await page.waitForFunction((s) => document.getElementById('lesson-sentence').textContent === s,
      { timeout: 20000, polling: 5 }, SENTENCES_312[4]);
    const moment = await page.evaluate(() => ({
      running: [...document.querySelectorAll('#lesson-code [aria-current]')].map((el) => el.textContent),
      inPlay: [...document.querySelectorAll('#lesson-vector li.in-play')].map((el) => el.dataset.position),
      counts: document.getElementById('lesson-counts').textContent,
      replayStep: document.getElementById('lesson-replay-step').textContent,
    }));
    await page.screenshot({ path: join(outDir, 'panel-mid.png') });
    // The bars, then a lift, an exchange and a drop for the pair (1, 2): this lift is move 5.
    if (!/^pasul 5 din \d+$/.test(moment.replayStep)) throw new Error(`the step reads "${moment.replayStep}"`);
    expectEqual('running line', moment.running, ['      if (a[i] > a[i + 1]) {']);
    expectEqual('positions in play', moment.inPlay, ['2', '3']);
    expectEqual('counts', moment.counts, '2 comparații, 1 interschimbare');
  });
  await program.untilWaiting();  // the closing prompt
  program.waitsSeen--;

  await check('after the bubble sort of 3, 1, 2: the last line, 3 comparisons and 2 exchanges, the sentence', async () => {
    const state = await panelState(page);
    expectEqual('title', state.title, 'Metoda bulelor');
    expectEqual('running line', state.running, ['    m = ultim;']);
    expectEqual('counts', state.counts, '3 comparații, 2 interschimbări');
    // On the last move, as the page's title says.
    const step = /^pasul (\d+) din (\d+)$/.exec(state.replayStep);
    if (!step || step[1] !== step[2]) throw new Error(`the step reads "${state.replayStep}"`);
    if (!state.pageTitle.endsWith(` - ${state.replayStep}`)) throw new Error(`the title reads "${state.pageTitle}"`);
    expectEqual('sentence', state.sentence, SENTENCES_312.at(-1));
    // The sentence is spoken from the page's one live region, the last one within its gap.
    expectEqual('live region', state.live, 'polite');
    await page.waitForFunction((s) => document.getElementById('spoken').textContent === s, { timeout: 5000, polling: 20 },
      SENTENCES_312.at(-1)).catch(() => { throw new Error(`the live region says "${state.spoken}"`); });
    expectEqual('vector', state.vector, ['1', '2', '3']);
    expectEqual('cost heading', state.cost[0], 'Costul pentru n = 3:');
    if (state.cost.length !== 4) throw new Error(`${state.cost.length} cost lines`);
  });
  await check('the panel showed every step of the sort', async () => {
    expectEqual('sentences', await page.evaluate(() => window.saidSentences), SENTENCES_312);
  });
  await check('in a wide window the panel stands right of the whole picture', async () => {
    const { panel, picture, view } = await panelState(page);
    if (panel.left < picture.right) throw new Error(`panel at x ${panel.left}, picture ends at ${picture.right}`);
    if (panel.width < 280 || panel.right > view.width + 0.5) throw new Error(`panel ${panel.left} to ${panel.right}`);
    if (Math.abs(picture.width * 3 - picture.height * 4) > 4) throw new Error(`picture ${picture.width}×${picture.height}`);
    // As large as the window's height allows, less the room kept for the lines under it (a
    // note, the link's buttons, a line about the link: 70 pixels).
    if (picture.height < view.height - 72) throw new Error(`picture only ${picture.height} high in ${view.height}`);
  });
  await page.screenshot({ path: join(outDir, 'panel-landscape.png') });

  await check('C hides and shows the panel and never reaches the program', async () => {
    const waits = await page.evaluate(() => window.algoritmi.keyWaits);
    await page.keyboard.press('KeyC');
    let state = await panelState(page);
    if (!state.hidden) throw new Error('C left the panel shown');
    await page.keyboard.press('KeyC');
    state = await panelState(page);
    if (state.hidden) throw new Error('a second C left the panel hidden');
    const program = await page.evaluate(() => ({ waiting: window.algoritmi.waitingForKey, waits: window.algoritmi.keyWaits }));
    if (!program.waiting || program.waits !== waits) throw new Error('the closing prompt took C as its key');
  });

  await check('in an upright window the panel stands below the picture, as wide as the window', async () => {
    await page.setViewport({ width: 480, height: 860 });
    await page.waitForFunction(() => document.body.classList.contains('lesson-below'), { timeout: 5000 });
    await new Promise((r) => setTimeout(r, 100));
    const { hidden, panel, picture, view, counts } = await panelState(page);
    if (hidden) throw new Error('no panel');
    if (panel.top < picture.bottom) throw new Error(`panel from y ${panel.top}, picture ends at ${picture.bottom}`);
    if (panel.left !== 0 || Math.abs(panel.width - view.width) > 0.5) throw new Error(`panel ${panel.left}, ${panel.width} wide`);
    if (Math.abs(picture.width - view.width) > 1) throw new Error(`picture ${picture.width} wide in ${view.width}`);
    expectEqual('counts', counts, '3 comparații, 2 interschimbări');
  });
  await page.screenshot({ path: join(outDir, 'panel-portrait.png') });

  await check('the button hides and shows the panel too', async () => {
    await page.click('#lesson-toggle');
    if (!(await panelState(page)).hidden) throw new Error('the button left the panel shown');
    await page.click('#lesson-toggle');
    if ((await panelState(page)).hidden) throw new Error('the button left the panel hidden');
  });

  await check('a 4:3 window shows no panel until C, which makes the picture smaller to give it room; '
      + 'shown, it tells what the menu highlighted while it was hidden', async () => {
    const { page: fresh, errors: freshErrors } = await openPage(browser, `http://127.0.0.1:${server.address().port}/`);
    await fresh.setViewport({ width: 1024, height: 768 });
    const freshProgram = new PageProgram(fresh);
    await freshProgram.untilWaiting();
    freshProgram.waitsSeen--;
    let state = await panelState(fresh);
    if (!state.hidden) throw new Error('a panel at 4:3 before C');
    const full = state.picture.width;
    await freshProgram.press('Down', 'Down', 'Down');  // "Bule", with the panel hidden
    await freshProgram.untilWaiting();
    await fresh.keyboard.press('KeyC');
    state = await panelState(fresh);
    if (state.hidden) throw new Error('no panel after C');
    expectEqual('title', state.title, 'Metoda bulelor');
    if (state.picture.width >= full) throw new Error(`the picture stays ${state.picture.width} wide`);
    if (state.panel.left < state.picture.right) throw new Error('the panel covers the picture');
    await fresh.screenshot({ path: join(outDir, 'panel-4-3.png') });
    errors.push(...freshErrors);
    await fresh.close();
  });

  await check('frozen at move 1, Space runs it and freezes on move 2: the panel tells move 2 as the title does',
    async () => {
      const { page: fresh, errors: freshErrors } = await openPage(browser, `http://127.0.0.1:${server.address().port}/#v=3,1,2`);
      await fresh.setViewport({ width: 1280, height: 720 });
      const freshProgram = new PageProgram(fresh);
      await freshProgram.press('Down', 'Down', 'Down', 'Return');  // "Bule"
      await fresh.waitForFunction(() => !window.algoritmi.waitingForKey, { timeout: 10000, polling: 5 });
      await fresh.keyboard.press(' ');  // in the bars' first showing: move 1
      const frozenOn = async (move, sentence) => {
        await fresh.waitForFunction((m) => window.algoritmi.frozen && new RegExp(`oprit - pasul ${m} din \\d+$`).test(document.title),
          { timeout: 10000, polling: 5 }, move);
        const moves = /din (\d+)$/.exec(await fresh.title())[1];
        const wanted = { replayStep: `pasul ${move} din ${moves}`, sentence };
        const shown = () => fresh.evaluate(() => ({
          replayStep: document.getElementById('lesson-replay-step').textContent,
          sentence: document.getElementById('lesson-sentence').textContent,
        }));
        // The program stands still while frozen: what the panel shows a moment on, it shows
        // for as long as the freeze lasts.
        await fresh.waitForFunction((w) => document.getElementById('lesson-replay-step').textContent === w.replayStep
          && document.getElementById('lesson-sentence').textContent === w.sentence, { timeout: 2000, polling: 5 }, wanted)
          .catch(() => {});
        expectEqual(`frozen on move ${move}`, await shown(), wanted);
      };
      await frozenOn(1, SENTENCES_312[0]);
      await fresh.keyboard.press(' ');
      await frozenOn(2, SENTENCES_312[1]);
      await fresh.screenshot({ path: join(outDir, 'panel-frozen-step.png') });
      await fresh.keyboard.press('ArrowRight');
      await frozenOn(3, SENTENCES_312[2]);
      errors.push(...freshErrors);
      await fresh.close();
    });

  await check('each view shows only itself: nothing of the view before it stays in the cells it reuses', async () => {
    const listing = ['a', 'b', 'c', 'd', 'e', 'f'];
    const views = [
      { values: [5, 6, 7, 8], first: 1, second: 2, markedFirst: 3, markedLast: 4, runningLine: 2, runningLast: 3,
        variables: [['n', 4], ['i', 1], ['j', 2]], counts: '1 comparație', sentence: 'unu' },
      { values: [9, 8], first: 2, second: 0, markedFirst: 0, markedLast: 0, runningLine: 5, runningLast: 5,
        variables: [['n', 2]], counts: '2 comparații', sentence: 'doi' },
      { values: [1, 2, 3], first: 0, second: 0, markedFirst: 1, markedLast: 1, runningLine: 1, runningLast: 1,
        variables: [['n', 3], ['m', 0]], counts: '3 comparații', sentence: 'trei', finished: true, cost: ['Costul:', 'x'] },
    ];
    const wanted = [
      { vector: ['5', '6', '7', '8'], inPlay: ['1', '2'], marked: ['3', '4'], running: ['2', '3'],
        variables: ['n = 4', 'i = 1', 'j = 2'], counts: '1 comparație', sentence: 'unu', cost: [] },
      { vector: ['9', '8'], inPlay: ['2'], marked: [], running: ['5'], variables: ['n = 2'], counts: '2 comparații',
        sentence: 'doi', cost: [] },
      { vector: ['1', '2', '3'], inPlay: [], marked: ['1'], running: ['1'], variables: ['n = 3', 'm = 0'],
        counts: '3 comparații', sentence: 'trei', cost: ['Costul:', 'x'] },
    ];
    for (const [i, view] of views.entries()) {
      const shown = await page.evaluate((v, lines) => {
        window.algoritmi.showLesson({ active: true, title: 'Proba', listing: lines, markedMeaning: 'sortat', ...v });
        const texts = (selector) => [...document.querySelectorAll(selector)].map((el) => el.textContent);
        const positions = (selector) => [...document.querySelectorAll(selector)].map((el) => el.dataset.position);
        return {
          vector: texts('#lesson-vector li'),
          inPlay: positions('#lesson-vector li.in-play'),
          marked: positions('#lesson-vector li.marked'),
          running: [...document.querySelectorAll('#lesson-code [aria-current]')].map((el) => el.dataset.line),
          variables: texts('#lesson-variables .variable'),
          counts: document.getElementById('lesson-counts').textContent,
          sentence: document.getElementById('lesson-sentence').textContent,
          cost: document.getElementById('lesson-cost').hidden ? [] : texts('#lesson-cost li'),
        };
      }, view, listing);
      expectEqual(`view ${i + 1}`, shown, wanted[i]);
    }
  });

  await check('the page logged no error', async () => {
    if (errors.length) throw new Error(errors.join('; '));
  });
} finally {
  await browser.close();
  server.close();
}
finish();
