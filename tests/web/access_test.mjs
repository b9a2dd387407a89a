// The page for a keyboard, a screen reader and a thumb, in headless Chromium: Tab and
// Shift+Tab move the focus between the picture and the page's controls and never reach the
// program, Enter and Space on a focused button press only that button, the focus is seen;
// every button's name begins with its visible text, M and full screen say their state; the
// page's one live region speaks the highlighted menu item, a running sort's sentence at
// most once every two seconds and a frozen one's at once, the panel shown or not; axe-core
// finds nothing at the menu, in a frozen demonstration with the panel and in the help, on
// a phone and on a desktop; where the picture is small the menu's items are buttons that
// run them, and a number's entry can be left with the vector as it was.
//   node tests/web/access_test.mjs <build-web> <native build>
import { createRequire } from 'node:module';
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { PageProgram, launch, serve, siteDir, waitForKeyWaits } from './browser.mjs';
import { expectCanvasMatches, harnessPicture } from './screen_compare.mjs';
import { checks, expectEqual } from './checks.mjs';

const buildWeb = resolve(process.argv[2] || 'build-web');
const native = resolve(process.argv[3] || 'build');
const renderScreen = join(native, 'tests/tools/render_screen');
const outDir = join(buildWeb, 'test-output');
mkdirSync(outDir, { recursive: true });
const npmModules = process.env.ALGORITMI_NPM_MODULES || join(process.cwd(), 'build-web/npm/node_modules');
const axeSource = createRequire(join(npmModules, 'x.js')).resolve('axe-core/axe.min.js');

const { check, finish } = checks('access');

const server = await serve(siteDir(buildWeb));
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await launch();

const PHONE = { width: 390, height: 844, hasTouch: true, isMobile: true, deviceScaleFactor: 1 };
const DESKTOP = { width: 1366, height: 768, hasTouch: false, isMobile: false, deviceScaleFactor: 1 };

async function openAt(viewport, hash = '') {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on('console', (message) => { if (message.type() === 'error') errors.push(`console: ${message.text()}`); });
  page.on('pageerror', (error) => errors.push(`page: ${error.message}`));
  await page.goto(`${origin}/${hash}`, { waitUntil: 'load' });
  await waitForKeyWaits(page, 1);
  return { context, page, errors, program: new PageProgram(page) };
}

// What the page hands the program from now on is kept in window.handed and not given.
function holdEvents(page) {
  return page.evaluate(() => {
    window.handed = [];
    window.algoritmi.pageEvents.push = (...events) => window.handed.push(...events);
  });
}
const takeHanded = (page) => page.evaluate(() => window.handed.splice(0));
const giveEvents = (page) => page.evaluate(() => { delete window.algoritmi.pageEvents.push; });
const focused = (page) => page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName || '');
const spokenText = (page) => page.$eval('#spoken', (el) => el.textContent);

async function centreOf(page, selector) {
  const box = await (await page.$(selector)).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}
async function tap(page, selector) {
  const { x, y } = await centreOf(page, selector);
  await page.touchscreen.tap(x, y);
}

// Every text change of the live region, with the page's time and whether the program stood
// frozen then.
function recordSpoken(page) {
  return page.evaluate(() => {
    window.spokenLog = [];
    const region = document.getElementById('spoken');
    new MutationObserver(() => {
      if (region.textContent) window.spokenLog.push({ at: performance.now(), text: region.textContent, frozen: !!window.algoritmi?.frozen });
    }).observe(region, { childList: true, characterData: true, subtree: true });
    window.sentenceChanges = 0;
    const sentence = document.getElementById('lesson-sentence');
    new MutationObserver(() => { window.sentenceChanges++; })
      .observe(sentence, { childList: true, characterData: true, subtree: true });
  });
}

async function axeViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe === 'object'))) await page.addScriptTag({ path: axeSource });
  return page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
}

// Bubble sort of the start's ten values, from the menu.
async function startBubbleSort(page) {
  for (const key of ['ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter']) {
    await page.keyboard.press(key);
  }
  await page.waitForFunction(() => !window.algoritmi.waitingForKey && window.algoritmiPage.lessonPanel.lesson?.active,
    { timeout: 20000, polling: 10 });
}

try {
  await check('Tab and Shift+Tab go from the picture through the page\'s controls and back, never to the program', async () => {
    const { context, page, errors } = await openAt(DESKTOP);
    await holdEvents(page);
    if ((await focused(page)) !== 'screen') throw new Error(`the page opens with the focus on "${await focused(page)}"`);
    const visited = [];
    for (let i = 0; i < 40; i++) {
      await page.keyboard.press('Tab');
      const now = await focused(page);
      if (now === 'screen') break;
      visited.push(now);
    }
    if ((await focused(page)) !== 'screen') throw new Error(`Tab never came back to the picture: ${visited.join(', ')}`);
    for (const id of ['copy-link', 'vector-menu', 'help-button', 'lesson-toggle']) {
      if (!visited.includes(id)) throw new Error(`Tab never reached "${id}": ${visited.join(', ')}`);
    }
    // Back from the picture, and on to it again.
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    const back = await focused(page);
    if (back === 'screen') throw new Error('Shift+Tab left the focus on the picture');
    // Out of the page (the picture is its first stop), the browser's own stop may come first.
    await page.keyboard.press('Tab');
    if ((await focused(page)) === 'BODY') await page.keyboard.press('Tab');
    if ((await focused(page)) !== 'screen') throw new Error(`Tab after Shift+Tab reached "${await focused(page)}"`);
    const handed = await takeHanded(page);
    if (handed.some((e) => e.code === 'Tab' || e.text === '\t')) throw new Error(`the program heard Tab: ${JSON.stringify(handed)}`);
    // The picture, reached by Tab, shows its ring too.
    const ring = await page.$eval('#screen', (el) => getComputedStyle(el).outlineStyle);
    if (ring === 'none') throw new Error('the picture shows no focus ring');
    if (errors.length) throw new Error(errors.join('; '));
    await context.close();
  });

  await check('Enter and Space on a focused button press that button only, with a focus ring', async () => {
    const { context, page, errors } = await openAt(DESKTOP);
    await holdEvents(page);
    const cases = [
      // [button, key, what the program is given, what the page shows afterwards]
      ['#lesson-toggle', 'Enter', [], () => document.getElementById('lesson').hidden],
      ['#lesson-toggle', 'Space', [], () => document.getElementById('lesson').hidden],
      ['#help-button', 'Enter', ['F1'], () => null],
      ['#help-button', 'Space', ['F1'], () => null],
      ['#copy-link', 'Enter', [], () => document.getElementById('link-note').textContent.startsWith('Linkul a fost copiat')
        || document.getElementById('link-note').textContent.startsWith('Copiați linkul')],
    ];
    const seen = [];
    for (const [selector, key, codes, after] of cases) {
      await page.focus(selector);
      await page.evaluate(() => document.body.classList.add('keyboard-focus'));
      const ring = await page.$eval(selector, (el) => ({ style: getComputedStyle(el).outlineStyle, width: parseFloat(getComputedStyle(el).outlineWidth) }));
      const before = await page.evaluate(after);
      await page.keyboard.press(key);
      await new Promise((r) => setTimeout(r, 200));
      const handed = (await takeHanded(page)).filter((e) => e.kind === 'key').map((e) => e.code);
      const changed = (await page.evaluate(after)) !== before;
      seen.push({ selector, key, handed, changed: changed || before === null, ring: ring.style !== 'none' && ring.width >= 2 });
    }
    expectEqual(seen, cases.map(([selector, key, codes]) => ({ selector, key, handed: codes, changed: true, ring: true })), 'the presses');
    if (errors.length) throw new Error(errors.join('; '));
    await context.close();
  });

  await check('every button\'s name begins with its visible text; M and full screen say whether they are on', async () => {
    const { context, page, errors } = await openAt(PHONE);
    const wrong = await page.evaluate(() => [...document.querySelectorAll('button')].filter((b) => b.offsetParent !== null)
      .map((b) => ({ text: b.innerText.replace(/\s+/g, ' ').trim(), name: (b.getAttribute('aria-label') || b.textContent).replace(/\s+/g, ' ').trim() }))
      .filter((b) => b.text !== '' && !b.name.startsWith(b.text)));
    expectEqual(wrong, [], 'names that do not begin with the button\'s text');
    const pressed = () => page.evaluate(() => ['mute', 'full'].map((area) => document.querySelector(`#touch-keys [data-area="${area}"]`).getAttribute('aria-pressed')));
    expectEqual(await pressed(), ['false', 'false'], 'M and full screen at the start');
    await tap(page, '#touch-keys [data-area="mute"]');
    await page.waitForFunction(() => document.querySelector('#touch-keys [data-area="mute"]').getAttribute('aria-pressed') === 'true', { timeout: 5000 })
      .catch(() => { throw new Error('M pressed says it is not'); });
    await tap(page, '#touch-keys [data-area="full"]');
    // The state follows the browser's, told once the change is made.
    const full = '#touch-keys [data-area="full"]';
    await page.waitForFunction((b) => document.fullscreenElement !== null && document.querySelector(b).getAttribute('aria-pressed') === 'true',
      { timeout: 5000 }, full).catch(() => {});
    expectEqual(await pressed(), ['true', 'true'], 'M and full screen once pressed');
    await tap(page, full);
    await page.waitForFunction((b) => document.fullscreenElement === null && document.querySelector(b).getAttribute('aria-pressed') === 'false',
      { timeout: 5000 }, full).catch(() => {});
    await tap(page, '#touch-keys [data-area="mute"]');
    await page.waitForFunction(() => document.querySelector('#touch-keys [data-area="mute"]').getAttribute('aria-pressed') === 'false', { timeout: 5000 });
    expectEqual(await pressed(), ['false', 'false'], 'M and full screen pressed again');
    if (errors.length) throw new Error(errors.join('; '));
    await context.close();
  });

  await check('the live region says the highlighted item, a running sort at most once every 2 s, a frozen one at once', async () => {
    const { context, page, errors } = await openAt(DESKTOP);
    await recordSpoken(page);
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => document.getElementById('spoken').textContent === 'Afisare: Afisare elemente vector',
      { timeout: 5000 }).catch(async () => { throw new Error(`the menu's move says "${await spokenText(page)}"`); });
    await page.keyboard.press('ArrowUp');
    await page.waitForFunction(() => document.getElementById('spoken').textContent === 'Introducere: Introducere elemente in vector',
      { timeout: 5000 }).catch(async () => { throw new Error(`the menu's move says "${await spokenText(page)}"`); });
    await startBubbleSort(page);
    await page.evaluate(() => { window.spokenLog.length = 0; window.sentenceChanges = 0; });
    // Half of it with the panel shown, half hidden.
    await new Promise((r) => setTimeout(r, 7000));
    await page.keyboard.press('KeyC');
    await new Promise((r) => setTimeout(r, 7000));
    const running = await page.evaluate(() => ({ log: window.spokenLog.slice(), changes: window.sentenceChanges }));
    const gaps = running.log.slice(1).map((e, i) => e.at - running.log[i].at);
    if (running.log.length < 4) throw new Error(`${running.log.length} sentences spoken in 14 s of a sort`);
    if (!(await page.evaluate(() => !window.algoritmi.waitingForKey))) throw new Error('the sort ended before the 14 s');
    if (gaps.some((gap) => gap < 1990)) {
      throw new Error(`sentences spoken ${gaps.map(Math.round).join(', ')} ms apart: ${running.log.slice(0, 4).map((e) => e.text).join(' | ')}`);
    }
    const spokenWhileHidden = running.log.filter((e) => e.at > running.log[0].at + 7500).length;
    if (spokenWhileHidden < 2) throw new Error('nothing was spoken with the panel hidden');
    if (running.changes < 2 * running.log.length) throw new Error(`the sentence changed only ${running.changes} times`);
    // Frozen: the move and the sentence, at once, and again at each step.
    await page.keyboard.press('KeyC');
    for (let step = 0; step < 3; step++) {
      const before = await page.evaluate(() => window.spokenLog.length);
      await page.keyboard.press('Space');
      await page.waitForFunction((n) => window.algoritmi.frozen && window.spokenLog.length > n
        && window.spokenLog.at(-1).text.includes(document.getElementById('lesson-sentence').textContent)
        && /^OPRIT, pasul \d+ din \d+\. /.test(window.spokenLog.at(-1).text), { timeout: 1500, polling: 10 }, before)
        .catch(async () => { throw new Error(`step ${step}: the region says "${await spokenText(page)}"`); });
    }
    if (errors.length) throw new Error(errors.join('; '));
    await context.close();
  });

  for (const [name, viewport] of [['phone', PHONE], ['desktop', DESKTOP]]) {
    await check(`axe-core finds nothing at the menu, in a frozen sort with the panel, in the help (${name})`, async () => {
      const { context, page, errors } = await openAt(viewport);
      const found = [];
      found.push(...(await axeViolations(page)).map((v) => `menu: ${v}`));
      await startBubbleSort(page);
      await new Promise((r) => setTimeout(r, 3000));
      await page.keyboard.press('Space');
      await page.waitForFunction(() => window.algoritmi.frozen, { timeout: 5000 });
      if (await page.$eval('#lesson', (el) => el.hidden)) await page.keyboard.press('KeyC');
      await page.screenshot({ path: join(outDir, `access-frozen-${name}.png`) });
      found.push(...(await axeViolations(page)).map((v) => `frozen: ${v}`));
      await page.keyboard.press('F1');
      await page.waitForFunction(() => !document.getElementById('help').hidden, { timeout: 5000 });
      found.push(...(await axeViolations(page)).map((v) => `help: ${v}`));
      expectEqual(found, [], 'violations');
      if (errors.length) throw new Error(errors.join('; '));
      await context.close();
    });
  }

  // Every control, and every line under the picture that says something, is what lies at
  // its own centre; on a touch screen every control is at least 48 by 48; upright, the
  // panel's running line and its sentence are inside the window.
  const SIZES = [[320, 480], [360, 640], [390, 844], [844, 390], [768, 1024], [1024, 768], [1366, 768], [1920, 1080]];
  const uncovered = (page, touch) => page.evaluate((touch) => {
    const wrong = [];
    const seen = (el) => el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden';
    const controls = [...document.querySelectorAll('button, #stage > p, #offline-note')].filter(seen)
      .filter((el) => !el.classList.contains('out-of-sight'))
      .filter((el) => el.tagName === 'BUTTON' || el.textContent.trim() !== '');
    for (const el of controls) {
      const r = el.getBoundingClientRect();
      const name = el.id || el.dataset.area || el.dataset.item || el.textContent.trim().slice(0, 20);
      if (r.width === 0 || r.height === 0) continue;
      const scroller = el.closest('#thumb-menu');
      if (scroller) {
        const box = scroller.getBoundingClientRect();
        if (r.top < box.top || r.bottom > box.bottom) continue;  // scrolled out of its box, not covered
      }
      if (r.left < 0 || r.top < 0 || r.right > innerWidth + 0.5 || r.bottom > innerHeight + 0.5) {
        wrong.push(`${name} leaves the window`);
        continue;
      }
      const at = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      if (!at || !(at === el || el.contains(at))) wrong.push(`${name} is under ${at ? at.id || at.tagName : 'nothing'}`);
      if (touch && el.tagName === 'BUTTON' && (r.width < 48 || r.height < 48)) wrong.push(`${name} is ${Math.round(r.width)}x${Math.round(r.height)}`);
    }
    return wrong;
  }, touch);
  for (const [width, height] of SIZES) {
    for (const touch of [true, false]) {
      await check(`at ${width}x${height} ${touch ? 'by touch' : 'by keyboard'} nothing covers a control or the line under the picture`, async () => {
        const { context, page, errors } = await openAt({ width, height, hasTouch: touch, isMobile: touch && width < 1000, deviceScaleFactor: 1 },
          '#v=5,abc');
        // With the quiet line that the site is kept offline, as the page shows it once it is.
        await page.evaluate(() => {
          document.getElementById('offline-note').hidden = false;
          window.dispatchEvent(new Event('resize'));
        });
        const found = (await uncovered(page, touch)).map((w) => `menu: ${w}`);
        await startBubbleSort(page);
        await new Promise((r) => setTimeout(r, 2500));
        await page.keyboard.press('Space');
        await page.waitForFunction(() => window.algoritmi.frozen, { timeout: 5000 });
        await page.screenshot({ path: join(outDir, `access-${width}x${height}${touch ? '' : '-keyboard'}.png`) });
        found.push(...(await uncovered(page, touch)).map((w) => `frozen: ${w}`));
        if (height > width && (width === 390 || width === 768)) {
          const inside = await page.evaluate(() => {
            // Seen whole: inside the window, the panel's box and its own scrolling box, and
            // what lies at its middle.
            const within = (el) => {
              if (!el || el.getClientRects().length === 0) return false;
              const r = el.getBoundingClientRect();
              const boxes = [{ top: 0, bottom: innerHeight }, document.getElementById('lesson').getBoundingClientRect()];
              if (el.closest('pre')) boxes.push(el.closest('pre').getBoundingClientRect());
              if (r.height < 8 || boxes.some((b) => r.top < b.top - 0.5 || r.bottom > b.bottom + 0.5)) return false;
              const at = document.elementFromPoint(r.left + Math.min(r.width / 2, 40), r.top + r.height / 2);
              return at !== null && (at === el || el.contains(at));
            };
            return { running: within(document.querySelector('#lesson-code [aria-current]')),
              sentence: within(document.getElementById('lesson-sentence')) };
          });
          if (!inside.running || !inside.sentence) found.push(`upright, the panel shows ${JSON.stringify(inside)}`);
        }
        expectEqual(found, [], 'covered or small');
        if (errors.length) throw new Error(errors.join('; '));
        await context.close();
      });
    }
  }

  await check('where the picture is small, the menu\'s items are buttons that run them as the keys do', async () => {
    const { context, page, errors, program } = await openAt(PHONE, '#v=30,10,20');
    // The harness types the same vector with "Introducere".
    program.keys.push('Return', '3', 'Return', '3', '0', 'Return', '1', '0', 'Return', '2', '0', 'Return');
    await page.waitForSelector('#thumb-menu:not([hidden])', { timeout: 5000 });
    const buttons = await page.$$eval('#thumb-menu .items button', (list) => list.map((b) => {
      const r = b.getBoundingClientRect();
      return { name: b.querySelector('.name').textContent, description: b.querySelector('.description').textContent,
        current: b.classList.contains('current'), h: r.height, w: r.width };
    }));
    const menu = await page.evaluate(() => JSON.parse(window.algoritmi.UTF8ToString(window.algoritmi._algoritmi_shown_menu())));
    expectEqual(buttons.map((b) => [b.name, b.description]), menu.items.map((i) => [i.label, i.description]), 'the buttons');
    expectEqual(buttons.map((b) => b.current), menu.items.map((_, i) => i === 0), 'the highlighted one');
    for (const b of buttons) if (b.h < 48 || b.w < 48) throw new Error(`"${b.name}" is ${b.w}x${b.h}`);
    // "Afisare": what Down and Enter show.
    await holdEvents(page);
    await page.$eval('#thumb-menu [data-item="2"]', (b) => b.scrollIntoView({ block: 'nearest' }));
    await tap(page, '#thumb-menu [data-item="2"]');
    const fromButton = await takeHanded(page);
    await giveEvents(page);
    expectEqual(fromButton.filter((e) => e.kind === 'key').map((e) => e.code), ['ArrowDown', 'Enter'], 'the keys of "Afisare"');
    await page.evaluate((events) => { window.algoritmi.pageEvents.push(...events); window.algoritmi.wakeProgram?.(); }, fromButton);
    program.keys.push('Down', 'Return');
    await program.untilWaiting();
    program.waitsSeen--;
    await expectCanvasMatches(page, harnessPicture(renderScreen, outDir, 'thumb-display', program.keys), 'thumb-display', outDir);
    if (!(await page.$eval('#thumb-menu', (el) => el.hidden))) throw new Error('the buttons stay at "press any key"');
    await page.keyboard.press('Space');
    await page.waitForSelector('#thumb-menu:not([hidden])', { timeout: 5000 });

    // "CautareBin" and "Introducere" left half typed: the menu again, the vector as it was.
    const vector = () => page.evaluate(() => window.algoritmi.UTF8ToString(window.algoritmi._algoritmi_vector_link()));
    const before = await vector();
    for (const [item, digits] of [[9, ['d4']], [1, []], [1, ['d3', 'enter', 'd7']]]) {
      await page.$eval(`#thumb-menu [data-item="${item}"]`, (b) => b.scrollIntoView({ block: 'nearest' }));
      await tap(page, `#thumb-menu [data-item="${item}"]`);
      await page.waitForSelector('#thumb-leave:not([hidden])', { visible: true, timeout: 5000 })
        .catch(() => { throw new Error(`item ${item}: no way out of its entry`); });
      for (const area of digits) {
        const waits = await page.evaluate(() => window.algoritmi.keyWaits);
        await tap(page, `#touch-keys [data-area="${area}"]`);
        await page.waitForFunction((n) => window.algoritmi.waitingForKey && window.algoritmi.keyWaits > n, { timeout: 5000 }, waits);
      }
      await tap(page, '#thumb-leave');
      await page.waitForFunction(() => window.algoritmi.waitingForKey && window.algoritmi._algoritmi_at_menu() === 1, { timeout: 5000 })
        .catch(() => { throw new Error(`item ${item}: the entry was not left`); });
      expectEqual(await vector(), before, `the vector after item ${item}'s entry was left`);
      await page.waitForSelector('#thumb-menu:not([hidden]) .items button', { timeout: 5000 });
    }
    await page.screenshot({ path: join(outDir, 'thumb-menu-phone.png') });
    if (errors.length) throw new Error(errors.join('; '));
    await context.close();
  });

  await check('lying down, a phone shows the panel beside a picture at least 0.6 of the window high', async () => {
    const { context, page, errors } = await openAt({ width: 844, height: 390, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
    await startBubbleSort(page);
    if (await page.$eval('#lesson', (el) => el.hidden)) await page.keyboard.press('KeyC');
    const seen = await page.evaluate(() => ({ panel: !document.getElementById('lesson').hidden,
      picture: document.getElementById('screen').getBoundingClientRect().height }));
    await page.screenshot({ path: join(outDir, 'access-844x390-panel.png') });
    if (!seen.panel || seen.picture < 0.6 * 390) throw new Error(`the panel ${seen.panel ? 'leaves' : 'hides'} a picture ${seen.picture} high`);
    if (errors.length) throw new Error(errors.join('; '));
    await context.close();
  });

  await check('a tap ends "press any key" and the information screen and closes the help, which, like the badge, names '
      + 'the buttons in letters large enough to read', async () => {
    const { context, page, errors } = await openAt(PHONE);
    const tapPicture = async (x, y) => {
      const box = await (await page.$('#screen')).boundingBox();
      await page.touchscreen.tap(box.x + ((x + 0.5) * box.width) / 640, box.y + ((y + 0.5) * box.height) / 480);
    };
    const atMenu = () => page.waitForFunction(() => window.algoritmi.waitingForKey && window.algoritmi._algoritmi_at_menu() === 1
      && !window.algoritmi.pageEvents.length, { timeout: 5000, polling: 10 });
    const awayFromMenu = () => page.waitForFunction(() => window.algoritmi.waitingForKey && window.algoritmi._algoritmi_at_menu() === 0
      && !window.algoritmi.pageEvents.length, { timeout: 5000, polling: 10 });
    for (const item of [2, 10]) {  // "Afisare", "Despre"
      await tapPicture(320, 138 + 13 * (item - 1) + 9);
      await awayFromMenu().catch(() => { throw new Error(`item ${item} did not open`); });
      await tapPicture(320, 240);
      await atMenu().catch(() => { throw new Error(`a tap did not end item ${item}'s screen`); });
    }
    await tap(page, '#touch-keys [data-area="help"]');
    await page.waitForFunction(() => !document.getElementById('help').hidden, { timeout: 5000 })
      .catch(() => { throw new Error('"?" showed no help'); });
    const help = await page.$eval('#help', (el) => ({ size: parseFloat(getComputedStyle(el).fontSize), text: el.innerText }));
    if (help.size < 13) throw new Error(`the help's letters are ${help.size} px`);
    if (!help.text.includes('Butoanele: ↑ ↓ și Enter')) throw new Error('the help names no buttons');
    await tap(page, '#help');
    await page.waitForFunction(() => document.getElementById('help').hidden, { timeout: 5000 })
      .catch(() => { throw new Error('a tap left the help open'); });
    await atMenu().catch(() => { throw new Error('the menu does not wait after the help'); });
    await startBubbleSort(page);
    await new Promise((r) => setTimeout(r, 2500));
    await tap(page, '#touch-keys [data-area="pause"]');
    await page.waitForFunction(() => window.algoritmi.frozen && !document.getElementById('badge').hidden, { timeout: 5000 })
      .catch(() => { throw new Error('Pauză showed no badge'); });
    const badge = await page.$eval('#badge', (el) => ({ size: parseFloat(getComputedStyle(el).fontSize), text: el.innerText }));
    if (badge.size < 13) throw new Error(`the badge's letters are ${badge.size} px`);
    expectEqual(badge.text.split('\n').filter((l) => !/^(OPRIT|pasul|din)/.test(l)), ['▶ pas', '◀ înapoi'], 'the badge\'s buttons');
    if (errors.length) throw new Error(errors.join('; '));
    await context.close();
  });

  await check('◀ at the closing prompt goes back to the last move, frozen, and the prompt comes again after it', async () => {
    const { context, page, errors } = await openAt(PHONE, '#v=3,1,2');
    await startBubbleSort(page);
    const atPrompt = () => page.waitForFunction(() => window.algoritmi.waitingForKey && window.algoritmi._algoritmi_at_menu() === 0
      && !window.algoritmi.pageEvents.length, { timeout: 30000, polling: 10 });
    await atPrompt();
    await tap(page, '#touch-keys [data-area="back"]');
    await page.waitForFunction(() => window.algoritmi.frozen, { timeout: 5000 })
      .catch(() => { throw new Error('◀ at the prompt froze nothing'); });
    const title = await page.evaluate(() => document.title);
    const step = /pasul (\d+) din (\d+)$/.exec(title);
    if (!step || step[1] !== step[2]) throw new Error(`◀ at the prompt stands at "${title}"`);
    await tap(page, '#touch-keys [data-area="fwd"]');
    await atPrompt().catch(() => { throw new Error('the last move did not run to the prompt again'); });
    if (await page.evaluate(() => window.algoritmi._algoritmi_at_menu() === 1)) throw new Error('◀ left for the menu');
    if (errors.length) throw new Error(errors.join('; '));
    await context.close();
  });

  await check('where the picture is large, no buttons for the menu\'s items', async () => {
    const { context, page, errors } = await openAt({ ...DESKTOP, hasTouch: true });
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => window.algoritmi.keyWaits >= 2, { timeout: 5000 });
    if (!(await page.$eval('#thumb-menu', (el) => el.hidden))) throw new Error('the buttons show beside a large picture');
    if (errors.length) throw new Error(errors.join('; '));
    await context.close();
  });
} finally {
  await browser.close();
  server.close();
}

finish();
