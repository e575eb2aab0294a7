// Measures a page of the web build as a phone opens it: bytes transferred, time from the
// request to a console marker, and frames per second after it. Prints one JSON line and exits
// 1 when over budget (8 MB, 3 s).
//   node bench/measure.js [PAGE [MARKER]]     (default: check.html, "web-check: frame")
import * as h from '../tests/lib/harness.js';

const page = process.argv[2] || 'check.html';
const marker = process.argv[3] || 'web-check: frame';
const budget = {bytes: 8 * 1024 * 1024, ms: 3000};

const server = await h.serve();
const browser = await h.launch();
try {
  const context = await browser.newContext(h.phone);
  const tab = await context.newPage();
  const log = new h.ConsoleLog(tab);
  const responses = [];
  tab.on('response', (response) => responses.push(response));
  const start = performance.now();
  await tab.goto(server.url(page));
  await log.waitFor(marker, {timeout: 30000});
  const ms = Math.round(performance.now() - start);
  let bytes = 0;
  for (const response of responses) {
    const sizes = await response.request().sizes();
    bytes += sizes.responseBodySize + sizes.responseHeadersSize;
  }
  const fps = await tab.evaluate(() => new Promise((resolve) => {
    let frames = 0;
    const begin = performance.now();
    const count = (now) => {
      frames++;
      if (now - begin < 2000) requestAnimationFrame(count);
      else resolve(Math.round(frames * 1000 / (now - begin)));
    };
    requestAnimationFrame(count);
  }));
  const within = bytes <= budget.bytes && ms <= budget.ms;
  console.log(JSON.stringify({page, marker, bytes, ms, fps, within_budget: within}));
  process.exitCode = within ? 0 : 1;
} finally {
  await browser.close();
  await server.close();
}
