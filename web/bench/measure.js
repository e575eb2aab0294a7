// Measures a page of the web build as a phone opens it: bytes transferred, time from the
// request to a console marker, and frames per second after it. For the game (the default) also
// the frame rate of mission 1, reached by taps through the menu, held upright and turned. Prints one JSON line and exits
// 1 when over budget (8 MB, 3 s).
//   node bench/measure.js [PAGE [MARKER]]     (default: index.html, "veldt: scene Menu")
import * as h from '../tests/lib/harness.js';

const page = process.argv[2] || 'index.html';
const marker = process.argv[3] || 'veldt: scene Menu';
const budget = {bytes: 8 * 1024 * 1024, ms: 3000};
const fpsWindowMs = 3000;  // each frame rate is counted over this long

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
  const bytes = {};
  for (const response of responses) {
    const sizes = await response.request().sizes();
    const name = new URL(response.url()).pathname.replace(/^\//, '') || page;
    bytes[name] = sizes.responseBodySize + sizes.responseHeadersSize;
  }
  const total = Object.values(bytes).reduce((a, b) => a + b, 0);
  const fps = await h.framesPerSecond(tab, fpsWindowMs);
  const result = {page, marker, bytes: total, files: bytes, ms, fps};
  if (page.startsWith('index.html')) {
    await h.tapToMission1(tab, log);
    await h.nextFrames(tab, 30);  // past the first frames, which build the meshes
    result.mission1_fps = await h.framesPerSecond(tab, fpsWindowMs);
    // Turned to landscape the canvas fills the screen: four times the pixels of portrait.
    await tab.setViewportSize({width: 844, height: 390});
    await h.nextFrames(tab, 30);
    result.mission1_landscape_fps = await h.framesPerSecond(tab, fpsWindowMs);
  }
  result.within_budget = total <= budget.bytes && ms <= budget.ms;
  console.log(JSON.stringify(result));
  process.exitCode = result.within_budget ? 0 : 1;
} finally {
  await browser.close();
  await server.close();
}
