// Helpers for the browser tests: serve the web build on this machine, drive Debian's Chromium
// headless as a phone (390x844 upright or 844x390 sideways, touch), follow the page console, tap the canvas, and look at
// and keep screenshots.
import {spawn, execFileSync} from 'node:child_process';
import {mkdirSync, writeFileSync} from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

import {decodePng} from './png.js';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const webOut = process.env.VELDT_WEB_OUT || path.join(root, 'build-web');
export const artifacts = path.join(webOut, 'artifacts');

// WebGL 2 through SwiftShader with no GPU; a quiet, fresh browser that plays sound unprompted.
// --use-gl=swiftshader would give a black canvas.
export const chromiumFlags = [
  '--disable-gpu', '--enable-unsafe-swiftshader', '--disable-background-networking',
  '--disable-component-update', '--no-first-run', '--disable-sync', '--disable-quic',
  '--autoplay-policy=no-user-gesture-required',
];

// A phone held upright, and the same phone held sideways as the game asks. Its language is
// Chinese, so a page without a channel plays on the default one, as scenarios do.
export const phone = {
  viewport: {width: 390, height: 844},
  deviceScaleFactor: 3,
  hasTouch: true,
  isMobile: true,
  locale: 'zh-CN',
};
export const phoneSideways = {...phone, viewport: {width: 844, height: 390}};
// A desktop window of the size the scenes are laid out in, with a touch screen.
export const desktop = {viewport: {width: 1280, height: 720}, hasTouch: true, locale: 'zh-CN'};

function chromiumPath() {
  if (process.env.VELDT_CHROMIUM) return process.env.VELDT_CHROMIUM;
  try {
    return execFileSync('which', ['chromium'], {encoding: 'utf8'}).trim();
  } catch {
    return '/usr/bin/chromium';
  }
}

// `autoplay: false` keeps the browser's rule that sound waits for a user gesture.
function launchOptions({autoplay = true} = {}) {
  const args = autoplay ? chromiumFlags : chromiumFlags.filter((f) => !f.startsWith('--autoplay'));
  // The sandbox needs a normal user; as root the browser only starts without it.
  return {executablePath: chromiumPath(), headless: true, args,
          chromiumSandbox: process.getuid() !== 0};
}

// Serves `folder` with scripts/serve-web on a free port of 127.0.0.1.
export async function serve(folder = webOut) {
  const server = spawn(path.join(root, 'scripts/serve-web'), ['0', folder], {
    env: {...process.env, PYTHONUNBUFFERED: '1'},
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  const port = await new Promise((resolve, reject) => {
    let output = '';
    const timer = setTimeout(() => reject(new Error(`serve-web did not start: ${output}`)), 10000);
    const read = (chunk) => {
      output += chunk;
      const match = /port (\d+)/.exec(output);
      if (match) {
        clearTimeout(timer);
        resolve(Number(match[1]));
      }
    };
    server.stdout.on('data', read);
    server.stderr.on('data', read);
    server.on('exit', (code) => reject(new Error(`serve-web exited with ${code}: ${output}`)));
  });
  return {
    url: (page) => `http://127.0.0.1:${port}/${page}`,
    close: () => new Promise((resolve) => {
      server.once('exit', resolve);
      server.kill();
    }),
  };
}

// A server and a browser for the whole file: `const env = h.sharedBrowser(before, after)`,
// then `env.server` and `env.browser` inside the tests.
export function sharedBrowser(before, after) {
  const env = {server: null, browser: null};
  before(async () => {
    env.server = await serve();
    env.browser = await launch();
  });
  after(async () => {
    await env.browser?.close();
    await env.server?.close();
  });
  return env;
}

export function launch(options) {
  return chromium.launch(launchOptions(options));
}

// A browser whose profile (IndexedDB included) lives in `userDataDir`, so a test can close it
// and open it again.
export function launchPersistent(userDataDir) {
  return chromium.launchPersistentContext(userDataDir, {...launchOptions(), ...phone});
}

// The page console as lines, including uncaught page errors.
export class ConsoleLog {
  constructor(page) {
    this.lines = [];
    this.waiters = [];
    const add = (line) => {
      this.lines.push(line);
      this.waiters = this.waiters.filter((waiter) => !waiter.offer(line, this.lines.length - 1));
    };
    page.on('console', (message) => add(message.text()));
    page.on('pageerror', (error) => add(`pageerror: ${error.message}`));
  }

  // The first line matching `pattern` (a string it contains or a RegExp) at or after line
  // `from`; rejects after `timeout` ms with the lines seen so far.
  waitFor(pattern, {from = 0, timeout = 15000} = {}) {
    const matches = (line) =>
      typeof pattern === 'string' ? line.includes(pattern) : pattern.test(line);
    const found = this.lines.slice(from).find(matches);
    if (found !== undefined) return Promise.resolve(found);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.waiters = this.waiters.filter((waiter) => waiter !== entry);
        reject(new Error(`no console line matching ${pattern} within ${timeout} ms; ` +
                         `the page said:\n${this.lines.join('\n')}`));
      }, timeout);
      const entry = {
        offer: (line, index) => {
          if (index < from || !matches(line)) return false;
          clearTimeout(timer);
          resolve(line);
          return true;
        },
      };
      this.waiters.push(entry);
    });
  }
}

// Opens `url` in a new page of `browserOrContext` (in a new context shaped as `device`).
export async function openPage(browserOrContext, url, device = phone) {
  const context = typeof browserOrContext.newContext === 'function'
      ? await browserOrContext.newContext(device) : browserOrContext;
  const page = await context.newPage();
  const log = new ConsoleLog(page);
  await page.goto(url);
  return {page, log, context};
}

// The JSON after "PREFIX " in a console line such as 'web-check: prefs {"runs":1}'.
export function jsonAfter(line, prefix) {
  return JSON.parse(line.slice(line.indexOf(prefix) + prefix.length).trim());
}

// The canvas's place on the page and the size of its drawing buffer.
export function canvasGeometry(page) {
  return page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const box = canvas.getBoundingClientRect();
    return {left: box.left, top: box.top, cssWidth: box.width, cssHeight: box.height,
            width: canvas.width, height: canvas.height};
  });
}

// Resolves after the page has shown `count` more animation frames.
export function nextFrames(page, count = 1) {
  return page.evaluate((n) => new Promise((resolve) => {
    const step = () => (n-- > 0 ? requestAnimationFrame(step) : resolve());
    step();
  }), count);
}

// The frames the page shows per second over `ms`, to a tenth.
export function framesPerSecond(page, ms) {
  return page.evaluate((span) => new Promise((resolve) => {
    let frames = 0;
    let begin = 0;
    const count = (now) => {
      if (!begin) begin = now;
      else frames++;
      if (now - begin < span) requestAnimationFrame(count);
      else resolve(Math.round(frames * 10000 / (now - begin)) / 10);
    };
    requestAnimationFrame(count);
  }), ms);
}

// Taps the canvas at (x, y) in drawing-buffer pixels from the top left, the frame of the
// engine's screen points.
export async function tapCanvas(page, x, y) {
  const g = await canvasGeometry(page);
  const pageX = g.left + (x + 0.5) * g.cssWidth / g.width;
  const pageY = g.top + (y + 0.5) * g.cssHeight / g.height;
  await page.touchscreen.tap(pageX, pageY);
}

// Drags one finger over the canvas from `from` to `to` ([x, y] in drawing-buffer pixels from the
// top left) in `steps` moves, a frame apart, as a finger turning the view does.
export async function dragCanvas(page, from, to, steps = 10) {
  const g = await canvasGeometry(page);
  const point = ([x, y]) => ({x: g.left + (x + 0.5) * g.cssWidth / g.width,
                              y: g.top + (y + 0.5) * g.cssHeight / g.height,
                              id: 1});
  const cdp = await page.context().newCDPSession(page);
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points});
  await send('touchStart', [point(from)]);
  for (let i = 1; i <= steps; i++) {
    await nextFrames(page, 1);
    const at = [from[0] + (to[0] - from[0]) * i / steps, from[1] + (to[1] - from[1]) * i / steps];
    await send('touchMove', [point(at)]);
  }
  await nextFrames(page, 1);
  await send('touchEnd', []);
  await cdp.detach();
}

// The mean difference of two images of one size, per colour channel (0 to 255).
export function imageDifference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.rgba.length; i += 4) {
    for (let c = 0; c < 3; c++) sum += Math.abs(a.rgba[i + c] - b.rgba[i + c]);
  }
  return sum / (a.rgba.length / 4 * 3);
}

// Drawing-buffer pixels per unit of the game's UI: the scenes are laid out in 1280x720 units,
// and their canvases scale so that the whole of it fits (the rest of a wider or taller screen
// widens the layout toward its edges).
export function uiUnit(g) {
  return Math.min(g.width / 1280, g.height / 720);
}

// Taps a point of the game's UI, given in UI units from the canvas centre, y up (as the scenes
// lay the UI out).
export async function tapUi(page, x, y) {
  const g = await canvasGeometry(page);
  const scale = uiUnit(g);
  await tapCanvas(page, g.width / 2 + x * scale, g.height / 2 - y * scale);
}

// The game's buttons on the way to mission 1, in tapUi's units (content/scenes/Menu.json).
export const menuButtons = {
  // The unlock panel over the menu: "to mission select" (the menu opens again there, with the
  // panel over it) and "close".
  toMissions: [-140, -140],
  closeUnlock: [140, -140],
  unlockAll: [0, -5],  // the unlock panel's "watch a video to unlock everything"
  privacy: [-220, -275],  // the menu's row of host buttons along the bottom
  mission1: [-475, 90],
  start: [-140, -200],  // the mission's brief
};

// Taps a button and waits the frames its press and release take (a frame each).
export async function tapButton(page, name) {
  await tapUi(page, ...menuButtons[name]);
  await nextFrames(page, 3);
}

// The Skip button of an opening sequence (prefabs/opening_ui.json): 190x76 units, 28 in from
// the bottom right corner.
export async function tapOpeningSkip(page) {
  const g = await canvasGeometry(page);
  const unit = uiUnit(g);
  await tapCanvas(page, g.width - (28 + 95) * unit, g.height - (28 + 38) * unit);
  await nextFrames(page, 3);
}

// From the menu to mission 1 by taps, as a player does, skipping its opening; resolves when the
// mission is in.
export async function tapToMission1(page, log) {
  let from = log.lines.length;
  await tapButton(page, 'toMissions');
  await log.waitFor('veldt: scene Menu', {from});
  await nextFrames(page, 3);
  await tapButton(page, 'closeUnlock');
  await tapButton(page, 'mission1');
  from = log.lines.length;
  await tapButton(page, 'start');
  await log.waitFor('veldt: scene LionMission1Intro', {from});
  await nextFrames(page, 3);
  from = log.lines.length;
  await tapOpeningSkip(page);
  await log.waitFor(/veldt: scene LionMission1\s*$/, {from});
}

// From the title page by its Play button to mission 1 or 12 (their cells on mission select),
// skipping the opening, and on past the mission's first frames (which build the meshes).
const titleButtons = {play: [0, 90], mission1: [-475, 90], mission12: [475, -90]};
export async function playFromTitle(page, log, mission) {
  for (const name of ['play', `mission${mission}`]) {
    await tapUi(page, ...titleButtons[name]);
    await nextFrames(page, 3);
  }
  let from = log.lines.length;
  await tapButton(page, 'start');
  await log.waitFor(/veldt: scene (LionMission1Intro|level12opening)/, {from});
  await nextFrames(page, 3);
  from = log.lines.length;
  await tapOpeningSkip(page);
  await log.waitFor(/veldt: scene (LionMission1|level12gameplay)\s*$/, {from});
  await nextFrames(page, 30);
}

// Opens the game at `url` on `device` and taps on to mission 1, past its first frames (which
// build the meshes); resolves with what openPage does.
export async function openMission1(browserOrContext, url, device = phoneSideways) {
  const opened = await openPage(browserOrContext, url, device);
  await opened.log.waitFor('veldt: scene Menu');
  await nextFrames(opened.page, 3);
  await tapToMission1(opened.page, opened.log);
  await nextFrames(opened.page, 30);
  return opened;
}

// What the canvas shows, as decoded pixels of a screenshot (CSS pixels).
export async function canvasImage(page) {
  const png = await page.locator('#canvas').screenshot({scale: 'css'});
  return decodePng(png);
}

// How many pixels show each colour: a blank canvas has one colour (or almost).
export function colourShares(image) {
  const counts = new Map();
  const total = image.width * image.height;
  for (let i = 0; i < total; i++) {
    const key = image.rgba.readUInt32BE(i * 4);
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  return [...counts.values()].map((count) => count / total).sort((a, b) => b - a);
}

// The mean luminance deviation of the 8x8 blocks inside a box given in fractions of the
// image (x0, y0, x1, y1, y down): about 0 where a flat fill covers it, several where the
// ground's texture and grass show.
export function blockDeviation(image, [x0, y0, x1, y1]) {
  const luma = (x, y) => {
    const i = (y * image.width + x) * 4;
    return 0.299 * image.rgba[i] + 0.587 * image.rgba[i + 1] + 0.114 * image.rgba[i + 2];
  };
  let sum = 0, blocks = 0;
  for (let by = Math.ceil(y0 * image.height); by + 8 <= y1 * image.height; by += 8) {
    for (let bx = Math.ceil(x0 * image.width); bx + 8 <= x1 * image.width; bx += 8) {
      let s = 0, s2 = 0;
      for (let y = by; y < by + 8; y++) {
        for (let x = bx; x < bx + 8; x++) {
          const l = luma(x, y);
          s += l;
          s2 += l * l;
        }
      }
      sum += Math.sqrt(Math.max(0, s2 / 64 - (s / 64) ** 2));
      blocks++;
    }
  }
  return blocks ? sum / blocks : 0;
}

// Blank: one colour covers all but 1 % of the canvas. (Asking for a second colour of 1 % or
// more would call a finely textured picture blank, where no colour holds 1 %.)
export function isBlank(image) {
  return colourShares(image)[0] > 0.99;
}

export async function saveScreenshot(page, name) {
  mkdirSync(artifacts, {recursive: true});
  const file = path.join(artifacts, `${name}.png`);
  writeFileSync(file, await page.screenshot({scale: 'css'}));
  return file;
}
