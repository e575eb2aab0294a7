// The page's figures for scripts/bench --web, as a phone held sideways (844x390, device scale
// 3) opens and plays it: the transfer of every file the first menu needs (raw, gzip, brotli,
// from the build's own copies), the time of a first visit from the request to the menu with the
// CPU as it is and slowed four times (median of three), and in missions 1 and 12 (the survival lions charging) the frame rate,
// the frame time (median and 90th percentile of the intervals between frames) and the main
// thread's own time per frame (the page's animation-frame callbacks), at x1 and x4.
// Prints one JSON line.
//   node bench/rows.js          (VELDT_WEB_OUT names the served build)
import fs from 'node:fs';
import path from 'node:path';
import * as h from '../tests/lib/harness.js';

const menuFiles = ['index.html', 'page.js', 'resolution.js', 'veldt.js', 'veldt.wasm', 'veldt.data'];

function transfer(folder) {
  const size = (f) => fs.statSync(f, {throwIfNoEntry: false})?.size;
  const files = {};
  for (const name of menuFiles) {
    const file = path.join(folder, name);
    const raw = size(file);
    if (raw === undefined) continue;
    files[name] = {raw, gzip: size(file + '.gz') ?? raw, brotli: size(file + '.br') ?? raw};
  }
  return files;
}

// Times every animation-frame callback of the page, summed per frame (its callbacks share the
// frame's timestamp) into window.veldtBusy: what the main thread spends on each frame.
function timeCallbacks() {
  const request = window.requestAnimationFrame.bind(window);
  window.veldtBusy = new Map();
  window.requestAnimationFrame = (callback) => request((now) => {
    const start = performance.now();
    try {
      callback(now);
    } finally {
      window.veldtBusy.set(now, (window.veldtBusy.get(now) ?? 0) + performance.now() - start);
    }
  });
}

// Intervals between the frames the page shows over `ms`: frames per second, median and p90 ms,
// and the main thread's median and p90 ms per frame.
function frames(tab, ms = 3000) {
  return tab.evaluate((span) => new Promise((resolve) => {
    const gaps = [];
    let begin = 0;
    let last = 0;
    window.veldtBusy.clear();
    const count = (now) => {
      if (!begin) begin = now;
      else gaps.push(now - last);
      last = now;
      if (now - begin < span) return requestAnimationFrame(count);
      const busy = [...window.veldtBusy.entries()].filter(([t]) => t > begin && t < now)
                       .map(([, ms]) => ms);
      const at = (list, q) => {
        list.sort((a, b) => a - b);
        return Math.round(list[Math.floor(q * (list.length - 1))] * 10) / 10;
      };
      resolve({fps: Math.round(gaps.length * 10000 / (now - begin)) / 10,
               median_ms: at(gaps, 0.5), p90_ms: at(gaps, 0.9),
               busy_median_ms: at(busy, 0.5), busy_p90_ms: at(busy, 0.9)});
    };
    requestAnimationFrame(count);
  }), ms);
}

async function toMenu(tab, log, cdp, rate) {
  await cdp.send('Emulation.setCPUThrottlingRate', {rate});
  const start = performance.now();
  const from = log.lines.length;
  await tab.goto(tab.veldtServer.url('index.html', {fixedScale: false}));
  await log.waitFor('veldt: scene Menu', {from, timeout: 60000});
  const ms = Math.round(performance.now() - start);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  return ms;
}

// A first visit's time to the menu: a browser context of its own, so nothing is cached.
async function firstVisit(browser, server, rate) {
  const context = await browser.newContext(h.phoneSideways);
  const tab = await context.newPage();
  tab.veldtServer = server;
  const ms = await toMenu(tab, new h.ConsoleLog(tab), await context.newCDPSession(tab), rate);
  await context.close();
  return ms;
}

const server = await h.serve();
const browser = await h.launch();
try {
  const result = {files: transfer(h.webOut)};
  const context = await browser.newContext(h.phoneSideways);
  await context.addInitScript(timeCallbacks);
  const tab = await context.newPage();
  tab.veldtServer = server;
  const log = new h.ConsoleLog(tab);
  const cdp = await context.newCDPSession(tab);
  await toMenu(tab, log, cdp, 1);  // a first visit: the store made, nothing timed
  await h.nextFrames(tab, 3);
  await h.tapButton(tab, 'unlockAll');  // every mission open, kept in the page's store
  await log.waitFor('log: host: video paid', {timeout: 20000});
  await tab.locator('#video').waitFor({state: 'hidden'});
  await tab.evaluate(() => Module.veldtPersist.whenIdle());
  for (const rate of [1, 4]) {
    const times = [];
    for (let i = 0; i < 3; ++i) times.push(await firstVisit(browser, server, rate));
    result[`menu_ms_x${rate}`] = times.sort((a, b) => a - b)[1];
  }
  for (const mission of [1, 12]) {
    await toMenu(tab, log, cdp, 1);
    await h.nextFrames(tab, 3);
    await h.playFromTitle(tab, log, mission);
    for (const rate of [1, 4]) {
      await cdp.send('Emulation.setCPUThrottlingRate', {rate});
      result[`mission${mission}_x${rate}`] = await frames(tab);
    }
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  }
  console.log(JSON.stringify(result));
} finally {
  await browser.close();
  await server.close();
}
