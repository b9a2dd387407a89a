// The page's lesson panel at every step of its text over phone, tablet and desktop windows,
// given every view of every method over a vector of ten values (as tests/tools/lesson_views
// prints them), the menu's previews and the keys between lessons: no line of text reaches
// past the panel, no word goes over two lines, every part but the code stands in view, and
// the code's running lines in view inside its box; the picture stays whole and 4:3 beside
// or above the panel. At 1366 by 768 the largest step's capitals are 19 pixels high or
// more, and at step 0 the letters are those the panel has always had. L and its button
// show the code in pseudocode and back, A+ and A− step the text, and neither reaches the
// program.
//   node tests/web/panel_fit_test.mjs <build-web> <build>
import { execFileSync } from 'node:child_process';
import { join, resolve } from 'node:path';
import { mkdirSync } from 'node:fs';
import { PageProgram, launch, openPage, serve, siteDir } from './browser.mjs';
import { checks } from './checks.mjs';

const buildWeb = resolve(process.argv[2] || 'build-web');
const build = resolve(process.argv[3] || 'build');
const outDir = join(buildWeb, 'test-output');
mkdirSync(outDir, { recursive: true });

const { check, finish } = checks('panel fit');

// The pseudocode of the bubble sort, written here by hand, and the line of it each line of
// the C++ stands for: views with a second listing, longer lines among them.
const BUBBLE_PSEUDOCODE = [
  'subalgoritm bule(a, n) este:',
  '  m ← n',
  '  cât timp m ≠ 0 execută',
  '    ultim ← 0',
  '    pentru i ← 1, m − 1 execută',
  '      dacă a[i] > a[i + 1] atunci',
  '        aux ← a[i]; a[i] ← a[i + 1]; a[i + 1] ← aux',
  '        ultim ← i',
  '      sfârșit dacă',
  '    sfârșit pentru',
  '    m ← ultim',
  '  sfârșit cât timp',
  'sfârșit subalgoritm',
];
const PSEUDOCODE_OF_CPP = [0, 1, 1, 2, 3, 4, 5, 6, 7, 7, 7, 8, 9, 11, 12, 13];

const views = execFileSync(join(build, 'tests/tools/lesson_views'), { encoding: 'utf8', maxBuffer: 1 << 26 })
  .trim().split('\n').map((line) => JSON.parse(line));
for (const { name, view } of views.filter((v) => v.name.startsWith('Bubble'))) {
  views.push({
    name: `${name} pseudocode`,
    view: { ...view, pseudocode: BUBBLE_PSEUDOCODE, pseudocodeLine: PSEUDOCODE_OF_CPP[view.runningLine] || 0,
      pseudocodeLast: PSEUDOCODE_OF_CPP[view.runningLast] || 0 },
    pseudocode: true,
  });
}

// Phones and tablets held either way, and desktop windows; the panel shown by C where it
// would not stand by itself.
const VIEWPORTS = [
  { width: 390, height: 844 }, { width: 844, height: 390 }, { width: 768, height: 1024 },
  { width: 1024, height: 768 }, { width: 1280, height: 720 }, { width: 1366, height: 768 },
  { width: 1920, height: 1080 },
];

// In the page: every view shown in turn, each checked as it stands; the first faults found.
function checkEveryView(views) {
  const panel = document.getElementById('lesson');
  const faults = [];
  const within = (rect, box) => rect.left >= box.left - 0.5 && rect.right <= box.right + 0.5 &&
    rect.top >= box.top - 0.5 && rect.bottom <= box.bottom + 0.5;
  for (const { name, view, pseudocode } of views) {
    if (faults.length >= 5) break;
    if (Boolean(pseudocode) !== window.algoritmiPage.lessonPanel.pseudocode) window.algoritmiPage.lessonPanel.toggleListing();
    window.algoritmi.showLesson(view);
    window.algoritmiPage.lessonPanel.place();
    const p = panel.getBoundingClientRect();
    const style = getComputedStyle(panel);
    const inner = { left: p.left + parseFloat(style.paddingLeft) + parseFloat(style.borderLeftWidth),
      right: p.right - parseFloat(style.paddingRight), top: p.top, bottom: p.bottom };
    const pre = panel.querySelector('pre');
    const code = pre.getBoundingClientRect();
    const fault = (text) => faults.push(`${name}: ${text}`);
    // Only a list of keys that does not fit even in the least letters may scroll.
    const keysLeast = parseFloat(getComputedStyle(document.getElementById('lesson-keys')).fontSize) <= 9;
    const scrolls = panel.scrollHeight > panel.clientHeight + 1;
    if (scrolls && !(view.active === false && !view.preview && keysLeast)) fault('the panel itself must be scrolled to be read');
    const walker = document.createTreeWalker(panel, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const text = node.nodeValue;
      if (!text.trim() || node.parentElement.closest('[hidden]') || node.parentElement.closest('#lesson-tools')) continue;
      const inCode = pre.contains(node);
      const range = document.createRange();
      // Every word on one line, inside the panel (and in its view, but for the code's, which
      // its box scrolls).
      for (const match of text.matchAll(/\S+/g)) {
        range.setStart(node, match.index);
        range.setEnd(node, match.index + match[0].length);
        const rects = [...range.getClientRects()].filter((r) => r.width > 0);
        if (new Set(rects.map((r) => Math.round(r.top))).size > 1) {
          fault(`"${match[0]}" of "${text}" is split over two lines`);
          break;
        }
        const rect = rects[0];
        if (!rect) continue;
        if (rect.left < inner.left - 0.5 || rect.right > inner.right + 0.5) {
          fault(`"${match[0]}" of "${text}" reaches past the panel (${rect.left.toFixed(1)} to ${rect.right.toFixed(1)})`);
          break;
        }
        if (!inCode && !scrolls && !within(rect, inner)) {
          fault(`"${match[0]}" of "${text}" stands out of the panel's view`);
          break;
        }
      }
    }
    // The running lines whole inside the code's box, and no line of it cut by the box's edge.
    for (const line of panel.querySelectorAll('#lesson-code [aria-current]')) {
      if (!within(line.getBoundingClientRect(), code)) fault(`the running line "${line.textContent}" is not in view`);
    }
    for (const line of panel.querySelectorAll('#lesson-code .line')) {
      const r = line.getBoundingClientRect();
      const seen = Math.min(r.bottom, code.bottom) - Math.max(r.top, code.top);
      if (seen > 0.5 && seen < r.height - 0.5) fault(`the code's line "${line.textContent}" is cut by its box`);
    }
  }
  return faults;
}

const server = await serve(siteDir(buildWeb));
const browser = await launch();
try {
  const { page, errors } = await openPage(browser, `http://127.0.0.1:${server.address().port}/`);
  const program = new PageProgram(page);
  await page.setViewport({ width: 1366, height: 768 });
  await program.untilWaiting();
  program.waitsSeen--;

  // The step of the panel's text, by its buttons.
  const setStep = async (step) => {
    for (let i = 0; i < 4; i++) await page.click('#lesson-smaller').catch(() => {});  // disabled at step 0
    for (let i = 0; i < step; i++) await page.click('#lesson-larger');
  };
  const capitals = (selector) => page.$eval(selector, (el) => {
    const context = document.createElement('canvas').getContext('2d');
    const style = getComputedStyle(el);
    context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    const metrics = context.measureText('H');
    return metrics.actualBoundingBoxAscent + metrics.actualBoundingBoxDescent;
  });
  const boxes = () => page.evaluate(() => {
    const box = (el) => {
      const r = el.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    return { picture: box(document.getElementById('screen')), panel: box(document.getElementById('lesson')),
      view: { width: window.innerWidth, height: window.innerHeight } };
  });
  const bubbleEnd = views.filter((v) => v.name.startsWith('Bubble ') && !v.pseudocode).at(-1).view;
  const bubbleMid = views.find((v) => v.name === 'Bubble 2').view;

  await check('at 1366 by 768 each step makes the letters larger, the largest 19 pixels or more, the picture whole', async () => {
    let before = { code: 0, text: 0, picture: Infinity };
    for (let step = 0; step <= 4; step++) {
      await setStep(step);
      await page.evaluate((view) => window.algoritmi.showLesson(view), bubbleMid);
      const code = await capitals('#lesson-code');
      const text = await capitals('#lesson-sentence');
      const { picture, panel, view } = await boxes();
      await page.screenshot({ path: join(outDir, `panel-step-${step}.png`) });
      if (step === 0 && (Math.abs(text - 15 * 0.729) > 1.2)) throw new Error(`step 0's text is ${text} pixels high`);
      if (step > 0 && !(code > before.code && text > before.text)) {
        throw new Error(`step ${step}: capitals of ${code} and ${text} pixels, after ${before.code} and ${before.text}`);
      }
      if (Math.abs(picture.width * 3 - picture.height * 4) > 4) throw new Error(`picture ${picture.width}×${picture.height}`);
      if (picture.left < 0 || picture.top < 0 || picture.right > panel.left + 0.5 || picture.bottom > view.height) {
        throw new Error(`step ${step}: the picture at ${JSON.stringify(picture)} is not whole beside the panel`);
      }
      if (picture.width > before.picture + 0.5) throw new Error(`step ${step}: the picture grew`);
      before = { code, text, picture: picture.width };
    }
    if (before.code < 19 || before.text < 19) {
      throw new Error(`at the largest step the capitals are ${before.code} and ${before.text} pixels high`);
    }
  });

  await check('its button shows the pseudocode with its running line, and C++ again; L at a key wait is the program\'s letter', async () => {
    await setStep(0);
    const view = { ...bubbleMid, pseudocode: BUBBLE_PSEUDOCODE, pseudocodeLine: 6, pseudocodeLast: 6 };
    await page.evaluate((v) => window.algoritmi.showLesson(v), view);
    const running = () => page.$$eval('#lesson-code [aria-current]', (lines) => lines.map((line) => line.textContent));
    const cpp = await running();
    await page.click('#lesson-language');
    if (JSON.stringify(await running()) !== JSON.stringify([BUBBLE_PSEUDOCODE[5]])) {
      throw new Error(`after the button the running line is ${JSON.stringify(await running())}`);
    }
    const label = await page.$eval('#lesson-language', (button) => button.textContent);
    if (label !== 'C++ (L)') throw new Error(`the button reads "${label}"`);
    await page.click('#lesson-language');
    if (JSON.stringify(await running()) !== JSON.stringify(cpp)) throw new Error('the button did not bring the C++ back');
    // Without a pseudocode no button offers it.
    await page.evaluate((v) => window.algoritmi.showLesson(v), { ...bubbleMid, pseudocode: [] });
    if (JSON.stringify(await running()) !== JSON.stringify(cpp)) throw new Error('no C++ for a view without pseudocode');
    if (!(await page.$eval('#lesson-language', (button) => button.hidden))) throw new Error('a button for no pseudocode');
    // At the menu's key wait L is a letter the program reads (and the menu passes over): the
    // panel keeps its code.
    await page.evaluate((v) => window.algoritmi.showLesson(v), view);
    const waits = await page.evaluate(() => window.algoritmi.keyWaits);
    await page.keyboard.press('KeyL');
    await page.waitForFunction((before) => window.algoritmi.keyWaits > before, { timeout: 5000 }, waits)
      .catch(() => { throw new Error('the program never read L at its key wait'); });
    if (await page.evaluate(() => window.algoritmiPage.lessonPanel.pseudocode)) throw new Error('L at a key wait changed the code');
  });

  for (const viewport of VIEWPORTS) {
    for (const step of [0, 2, 4]) {
      await check(`at ${viewport.width} by ${viewport.height}, step ${step}, every view is whole in the panel`, async () => {
        await page.setViewport(viewport);
        if (await page.$eval('#lesson', (panel) => panel.hidden)) await page.click('#lesson-toggle');
        await setStep(step);
        if ((await page.$eval('#lesson', (panel) => panel.dataset.step)) !== String(step)) throw new Error('the step was not set');
        await new Promise((r) => setTimeout(r, 50));
        const faults = await page.evaluate(checkEveryView, views);
        await page.evaluate((view) => window.algoritmi.showLesson(view), bubbleEnd);
        await page.screenshot({ path: join(outDir, `panel-fit-${viewport.width}x${viewport.height}-${step}.png`) });
        if (faults.length) throw new Error(faults.join('; '));
        const { picture, panel, view } = await boxes();
        if (Math.abs(picture.width * 3 - picture.height * 4) > 4) throw new Error(`picture ${picture.width}×${picture.height}`);
        const clear = picture.right <= panel.left + 0.5 || picture.bottom <= panel.top + 0.5;
        if (!clear || picture.left < -0.5 || picture.right > view.width + 0.5) {
          throw new Error(`the picture ${JSON.stringify(picture)} and the panel ${JSON.stringify(panel)} overlap`);
        }
      });
    }
  }

  await check('the page logged no error', async () => {
    if (errors.length) throw new Error(errors.join('; '));
  });
} finally {
  await browser.close();
  server.close();
}
finish();
