// The canvas against the harness's framebuffer for the same keys: render_screen writes the
// harness's picture as a PNG, and the page compares it with the canvas pixel for pixel,
// every canvas pixel also being one of the 16 palette colours.
import { execFileSync } from 'node:child_process';
import { readFileSync, mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

export function harnessPicture(renderScreen, outDir, name, keys) {
  mkdirSync(outDir, { recursive: true });
  const file = join(outDir, `${name}-harness.png`);
  execFileSync(renderScreen, [file, ...keys], { stdio: ['ignore', 'ignore', 'inherit'] });
  return readFileSync(file).toString('base64');
}

// Differing pixels between the canvas and the PNG, and pixels of no palette colour.
async function compareOnce(page, pngBase64) {
  return page.evaluate(async (png) => {
    const bytes = Uint8Array.from(atob(png), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const scratch = new OffscreenCanvas(640, 480);
    const sc = scratch.getContext('2d');
    sc.drawImage(bitmap, 0, 0);
    const want = sc.getImageData(0, 0, 640, 480).data;
    const got = window.algoritmiPage.screen.getImageData(0, 0, 640, 480).data;
    const palette = new Set([0x000000, 0x0000aa, 0x00aa00, 0x00aaaa, 0xaa0000, 0xaa00aa, 0xaa5500, 0xaaaaaa,
      0x555555, 0x5555ff, 0x55ff55, 0x55ffff, 0xff5555, 0xff55ff, 0xffff55, 0xffffff]);
    let differ = 0, foreign = 0, first = null;
    for (let i = 0; i < 640 * 480; i++) {
      const g = (got[4 * i] << 16) | (got[4 * i + 1] << 8) | got[4 * i + 2];
      const w = (want[4 * i] << 16) | (want[4 * i + 1] << 8) | want[4 * i + 2];
      if (!palette.has(g)) foreign++;
      if (g !== w) {
        differ++;
        if (!first) first = { x: i % 640, y: Math.floor(i / 640), got: g.toString(16), want: w.toString(16) };
      }
    }
    return { differ, foreign, first };
  }, pngBase64);
}

// The canvas shows the framebuffer within a display frame of the program's wait; it is
// looked at until it matches, for a few seconds at most.
export async function expectCanvasMatches(page, pngBase64, name, outDir) {
  let result;
  for (let attempt = 0; attempt < 50; attempt++) {
    result = await compareOnce(page, pngBase64);
    if (result.differ === 0 && result.foreign === 0) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  const shot = join(outDir, `${name}-canvas.png`);
  const canvasPng = await page.evaluate(async () => {
    const copy = new OffscreenCanvas(640, 480);
    copy.getContext('2d').putImageData(window.algoritmiPage.screen.getImageData(0, 0, 640, 480), 0, 0);
    const bytes = new Uint8Array(await (await copy.convertToBlob({ type: 'image/png' })).arrayBuffer());
    let text = '';
    for (const byte of bytes) text += String.fromCharCode(byte);
    return btoa(text);
  });
  writeFileSync(shot, Buffer.from(canvasPng, 'base64'));
  throw new Error(`${name}: ${result.differ} pixels differ from the harness (first ${JSON.stringify(result.first)}), `
    + `${result.foreign} of no palette colour; canvas in ${shot}`);
}
