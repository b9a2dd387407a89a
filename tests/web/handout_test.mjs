// What a lesson takes away from the page, in headless Chromium: "Descarcă GIF" gives, from a
// demonstration's start, a GIF that decodes (by Pillow) to the very frames and delays of the
// desktop's `--export` for the same vector, and for the longest demonstration one under
// 2 MB; "Imagine PNG" gives the canvas's pixels; and
// the page printed (its print media, and a PDF of it) shows the sheet alone: no button, the
// method's code as the panel shows it, the vector and a row for each round to fill in.
//   node tests/web/handout_test.mjs <build-web> <build>
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { PageProgram, launch, openPage, serve, siteDir } from './browser.mjs';
import { checks } from './checks.mjs';

const buildWeb = resolve(process.argv[2] || 'build-web');
const build = resolve(process.argv[3] || 'build');
const outDir = join(buildWeb, 'test-output');
mkdirSync(outDir, { recursive: true });

const { check, finish } = checks('handout');

function expectEqual(what, got, wanted) {
  const g = JSON.stringify(got);
  const w = JSON.stringify(wanted);
  if (g !== w) throw new Error(`${what}: ${g.slice(0, 300)}, wanted ${w.slice(0, 300)}`);
}

// Every blob the page hands the browser to download, kept for the test to read.
async function keepDownloads(page) {
  await page.evaluate(() => {
    window.downloads = [];
    const made = URL.createObjectURL;
    URL.createObjectURL = (blob) => {
      window.downloads.push(blob);
      return made.call(URL, blob);
    };
  });
}

async function downloaded(page, type) {
  await page.waitForFunction((t) => window.downloads.some((blob) => blob.type === t), { timeout: 60000 }, type);
  const base64 = await page.evaluate(async (t) => {
    const blob = window.downloads.find((b) => b.type === t);
    const bytes = new Uint8Array(await blob.arrayBuffer());
    let text = '';
    for (const byte of bytes) text += String.fromCharCode(byte);
    return btoa(text);
  }, type);
  return Buffer.from(base64, 'base64');
}

// The frames of a GIF as Pillow gives them: a digest of each frame's pixels, and its delay.
function framesOf(file, bytes = null) {
  if (bytes) writeFileSync(file, bytes);
  const script = `import hashlib, sys
from PIL import Image, ImageSequence
for frame in ImageSequence.Iterator(Image.open(sys.argv[1])):
    print(hashlib.sha1(frame.convert("RGB").tobytes()).hexdigest(), frame.info.get("duration", 0))`;
  return execFileSync('/usr/bin/python3', ['-c', script, file], { encoding: 'utf8' }).trim().split('\n');
}

const server = await serve(siteDir(buildWeb));
const browser = await launch();
try {
  const base = `http://127.0.0.1:${server.address().port}/`;

  await check('"Descarcă GIF" at the start of bubble sort gives the desktop export\'s frames and delays', async () => {
    const { page, errors } = await openPage(browser, `${base}#v=3,1,2`);
    await keepDownloads(page);
    const program = new PageProgram(page);
    await program.press('Down', 'Down', 'Down', 'Return');
    // Within the demonstration's first pause, before its first move.
    await page.waitForFunction(() => !window.algoritmi.waitingForKey, { timeout: 10000, polling: 10 });
    await page.evaluate(() => document.getElementById('save-gif').dispatchEvent(new PointerEvent('pointerdown')));
    const gif = await downloaded(page, 'image/gif');
    const pageGif = join(outDir, 'handout-page.gif');
    writeFileSync(pageGif, gif);
    const desktopGif = join(outDir, 'handout-desktop.gif');
    execFileSync(join(build, 'algoritmi'), ['--vector', '3,1,2', '--method', 'Bule', '--export', desktopGif],
      { cwd: join(build, 'data'), env: { ...process.env, DISPLAY: '' } });
    const want = framesOf(desktopGif);
    const got = framesOf(pageGif);
    if (want.length < 10) throw new Error(`the desktop's GIF has ${want.length} frames`);
    expectEqual('frames and delays', got, want);
    const notice = await page.evaluate(() => document.getElementById('badge')?.textContent || '');
    if (errors.length) throw new Error(errors.join('; '));
    await page.close();
    if (notice && !/GIF\s*descărcat: Bule-/.test(notice)) throw new Error(`the notice says "${notice}"`);
  });

  await check('the longest demonstration\'s GIF, direct insertion of ten falling values, stays under 2 MB', async () => {
    const { page, errors } = await openPage(browser, `${base}#v=99,90,80,70,60,50,40,30,20,10`);
    await keepDownloads(page);
    const program = new PageProgram(page);
    await program.press('Down', 'Down', 'Down', 'Down', 'Down', 'Return');
    await page.waitForFunction(() => !window.algoritmi.waitingForKey, { timeout: 10000, polling: 10 });
    await page.evaluate(() => document.getElementById('save-gif').dispatchEvent(new PointerEvent('pointerdown')));
    const gif = await downloaded(page, 'image/gif');
    const frames = framesOf(join(outDir, 'handout-longest.gif'), gif);
    if (frames.length < 1000) throw new Error(`${frames.length} frames`);
    if (gif.length >= 2 * 1024 * 1024) throw new Error(`${gif.length} bytes`);
    if (errors.length) throw new Error(errors.join('; '));
    await page.close();
  });

  const { page, errors } = await openPage(browser, `${base}#v=30,10,20,50`);
  await page.setViewport({ width: 1280, height: 720 });
  await keepDownloads(page);
  const program = new PageProgram(page);

  await check('"Imagine PNG" gives the picture as the canvas shows it', async () => {
    await program.press('Down', 'Down', 'Down');
    await program.untilWaiting();
    program.waitsSeen--;
    await page.click('#save-png');
    const png = await downloaded(page, 'image/png');
    const result = await page.evaluate(async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const scratch = new OffscreenCanvas(bitmap.width, bitmap.height);
      const sc = scratch.getContext('2d');
      sc.drawImage(bitmap, 0, 0);
      const got = sc.getImageData(0, 0, bitmap.width, bitmap.height).data;
      const want = window.algoritmiPage.screen.getImageData(0, 0, 640, 480).data;
      let differ = 0;
      for (let i = 0; i < want.length; i++) if (got[i] !== want[i]) differ++;
      return { width: bitmap.width, height: bitmap.height, differ };
    }, png.toString('base64'));
    expectEqual('size and differing bytes', result, { width: 640, height: 480, differ: 0 });
  });

  await check('printed, the page is the sheet alone: the method\'s code, the vector and a row a round', async () => {
    await page.waitForFunction(() => document.getElementById('lesson-title').textContent === 'Metoda bulelor',
      { timeout: 10000, polling: 10 });
    await page.emulateMediaType('print');
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    const sheet = await page.evaluate(() => {
      const shown = (el) => getComputedStyle(el).display !== 'none' && el.getClientRects().length > 0;
      return {
        buttonsShown: [...document.querySelectorAll('button')].filter(shown).map((b) => b.textContent),
        canvasShown: shown(document.getElementById('screen')),
        panelShown: shown(document.getElementById('lesson')),
        sheetShown: shown(document.getElementById('handout')),
        title: document.querySelector('#handout h1').textContent,
        code: document.getElementById('handout-code').textContent.split('\n'),
        listing: [...document.querySelectorAll('#lesson-code .line')].map((line) => line.textContent),
        vector: document.getElementById('handout-vector').textContent,
        rows: [...document.querySelectorAll('#handout-rounds tr')].map((row) =>
          [...row.cells].map((cell) => cell.textContent)),
      };
    });
    expectEqual('buttons, canvas and panel shown', [sheet.buttonsShown, sheet.canvasShown, sheet.panelShown],
      [[], false, false]);
    expectEqual('the sheet shown, its title', [sheet.sheetShown, sheet.title], [true, 'Metoda bulelor']);
    expectEqual('the code as the panel lists it', sheet.code, sheet.listing);
    expectEqual('the vector', sheet.vector, 'Vectorul: 30 10 20 50 (n = 4)');
    expectEqual('the rows', sheet.rows, [
      ['', 'a[1]', 'a[2]', 'a[3]', 'a[4]'],
      ['la început', '30', '10', '20', '50'],
      ['după runda 1', '', '', '', ''],
      ['după runda 2', '', '', '', ''],
      ['după runda 3', '', '', '', ''],
    ]);
    const pdf = Buffer.from(await page.pdf({ format: 'A4' }));
    writeFileSync(join(outDir, 'handout.pdf'), pdf);
    if (pdf.subarray(0, 5).toString() !== '%PDF-' || pdf.length < 2000) throw new Error(`a PDF of ${pdf.length} bytes`);
    await page.emulateMediaType(null);
    const back = await page.evaluate(() => getComputedStyle(document.getElementById('handout')).display);
    expectEqual('on the screen the sheet is not there', back, 'none');
  });

  await check('the page logged no error', async () => {
    if (errors.length) throw new Error(errors.join('; '));
  });
} finally {
  await browser.close();
  server.close();
}
finish();
