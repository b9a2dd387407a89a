// What the page's tests and benchmark share: the site served on 127.0.0.1 by a tiny static
// server, and Debian's Chromium, headless, driven by puppeteer-core.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { extname, join, normalize } from 'node:path';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { gzipSync } from 'node:zlib';
import { createRequire } from 'node:module';

// puppeteer-core lies where the web build's npm ci put it (ALGORITMI_NPM_MODULES).
const npmModules = process.env.ALGORITMI_NPM_MODULES || join(process.cwd(), 'build-web/npm/node_modules');
const puppeteer = createRequire(join(npmModules, 'x.js'))('puppeteer-core');

const TYPES = {
  '.html': 'text/html', '.js': 'text/javascript', '.mjs': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.svg': 'image/svg+xml',
};

// `root` is the folder served, or a function that names it at each request (a test swaps
// one build of the site for another); with `gzip`, bodies go compressed as a web server's do.
export function serve(root, { gzip = false } = {}) {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = join(typeof root === 'function' ? root() : root, path.endsWith('/') ? `${path}index.html` : path);
    try {
      let body = await readFile(file);
      const headers = { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream' };
      if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        body = gzipSync(body);
        headers['Content-Encoding'] = 'gzip';
      }
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// The Chromium on PATH, or the one CHROMIUM names.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'algoritmi-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    // A page in the background or unseen still runs at full pace.
    '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
    '--disable-backgrounding-occluded-windows', '--window-size=800,640',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, pipe: true });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Opens the page; every console error and page error is collected in `errors`.
export async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 800, height: 640 });
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => errors.push(`page: ${error.message}`));
  page.on('requestfailed', (request) => errors.push(`request: ${request.url()}`));
  await page.goto(url, { waitUntil: 'load' });
  return { page, errors };
}

// Waits until the program has begun `count` key waits in all.
export async function waitForKeyWaits(page, count, timeout = 120000) {
  await page.waitForFunction((n) => (window.algoritmi?.keyWaits || 0) >= n, { timeout, polling: 20 }, count);
}

export function keyWaits(page) {
  return page.evaluate(() => window.algoritmi?.keyWaits || 0);
}

export function siteDir(buildWeb) {
  const dir = join(buildWeb, 'site');
  if (!existsSync(join(dir, 'index.html'))) throw new Error(`${dir} holds no site: make web first`);
  return dir;
}

// The names xdotool and render_screen give keys, as puppeteer names them.
const PUPPETEER_KEYS = { Return: 'Enter', space: ' ', Escape: 'Escape', BackSpace: 'Backspace', Tab: 'Tab',
  Up: 'ArrowUp', Down: 'ArrowDown', Left: 'ArrowLeft', Right: 'ArrowRight' };

// The program as the page runs it, driven a key at a time: each key is pressed once the
// program waits for a key it has not yet been given, so no key lands in the type-ahead
// buffer before its time, as a person types. `keys` is the whole script so far, in
// render_screen's names.
export class PageProgram {
  constructor(page) {
    this.page = page;
    this.keys = [];
    this.waitsSeen = 0;
  }

  // `polling`: how often to look, in ms; a benchmark looks seldom, to take little of the
  // time it measures.
  async untilWaiting(timeout = 120000, polling = 10) {
    await this.page.waitForFunction(
      (seen) => window.algoritmi?.waitingForKey && window.algoritmi.keyWaits > seen,
      { timeout, polling }, this.waitsSeen);
    this.waitsSeen = await keyWaits(this.page);
  }

  async press(...names) {
    for (const name of names) {
      await this.untilWaiting();
      await this.page.keyboard.press(PUPPETEER_KEYS[name] || name);
      this.keys.push(name);
    }
  }
}
