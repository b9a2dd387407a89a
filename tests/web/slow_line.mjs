// A slow line in front of a local server, as a student's at home: every answer waits
// `delayMs` before its first byte, and all the answers share one line of `bitsPerSecond`,
// sent in small slices in turn. The browser's own throttling does not slow a service worker,
// so the page's tests and benchmark put this between the browser and the site. Each request
// is logged: its path, when it was asked for and when its last byte left (ms since `start`).
import { createServer, request as httpRequest } from 'node:http';

const SLICE = 4096;

export function slowLine(upstreamPort, { bitsPerSecond = 2e6, delayMs = 150 } = {}) {
  const bytesPerMs = bitsPerSecond / 8 / 1000;
  let lineFreeAt = 0;  // when the line has sent every slice handed to it so far
  const log = [];
  const started = Date.now();
  const sleep = (ms) => new Promise((done) => setTimeout(done, ms));
  const server = createServer((incoming, outgoing) => {
    const entry = { path: new URL(incoming.url, 'http://x').pathname.slice(1), askedAt: Date.now() - started, doneAt: null, bytes: 0 };
    log.push(entry);
    const headers = { ...incoming.headers };
    const upstream = httpRequest({ host: '127.0.0.1', port: upstreamPort, path: incoming.url, method: incoming.method, headers },
      (answer) => {
        const chunks = [];
        answer.on('data', (chunk) => chunks.push(chunk));
        answer.on('end', async () => {
          const body = Buffer.concat(chunks);
          await sleep(delayMs);
          outgoing.writeHead(answer.statusCode, { ...answer.headers, 'content-length': body.length });
          for (let at = 0; at < body.length; at += SLICE) {
            const slice = body.subarray(at, at + SLICE);
            const now = Date.now();
            const sendAt = Math.max(now, lineFreeAt);
            lineFreeAt = sendAt + slice.length / bytesPerMs;
            if (lineFreeAt - now > 1) await sleep(lineFreeAt - now);
            if (outgoing.destroyed) return;
            outgoing.write(slice);
            entry.bytes += slice.length;
          }
          outgoing.end();
          entry.doneAt = Date.now() - started;
        });
      });
    upstream.on('error', () => outgoing.destroy());
    incoming.pipe(upstream);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    server,
    log,
    url: `http://127.0.0.1:${server.address().port}/`,
    // ms since the line was opened, for comparing with the log
    now: () => Date.now() - started,
    close: () => new Promise((done) => { server.closeAllConnections?.(); server.close(done); }),
  })));
}
