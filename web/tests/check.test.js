// The web build's self-check page (check.html, web/checks/web_check.cpp) in Debian's Chromium,
// shaped as a phone: the WebAssembly libraries, the page shell, touch, persistence and the
// simulated host's overlay.
import assert from 'node:assert/strict';
import {mkdtempSync, rmSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import * as h from './lib/harness.js';

const env = h.sharedBrowser(before, after);

// Opens the check page and waits for its verdict ("web-check: ok" or "web-check: failed").
async function openCheck(target, query = '') {
  const opened = await h.openPage(target, env.server.url(`check.html${query}`));
  opened.verdict = await opened.log.waitFor(/^web-check: (ok|failed)$/);
  return opened;
}

// The JSON of the check's result line NAME.
function result(log, name) {
  const prefix = `web-check: ${name} `;
  const line = log.lines.find((l) => l.startsWith(prefix));
  assert.ok(line, `no "${prefix}" line in:\n${log.lines.join('\n')}`);
  return h.jsonAfter(line, prefix);
}

test('every check passes in the browser', async () => {
  const {log, verdict, context} = await openCheck(env.browser);
  assert.equal(verdict, 'web-check: ok', log.lines.join('\n'));
  assert.deepEqual(result(log, 'physics'), {rest_y: 0.5, ray_hit: true, hit_y: 1});
  assert.equal(result(log, 'prefs').journal, 'wal');
  assert.match(result(log, 'canvas').gl, /WebGL 2\.0/);
  assert.deepEqual(result(log, 'audio'), {device: true});
  assert.deepEqual(log.lines.filter((l) => l.startsWith('pageerror')), []);
  await context.close();
});

test('the canvas fills a phone screen at 1.5 times its CSS size and is not blank', async () => {
  const {page, log, context} = await openCheck(env.browser);
  const frame = JSON.parse((await log.waitFor('web-check: frame')).split('frame ')[1]);
  assert.deepEqual(frame, {width: 585, height: 1266});
  const geometry = await h.canvasGeometry(page);
  assert.deepEqual([geometry.cssWidth, geometry.cssHeight], [390, 844]);
  const image = await h.canvasImage(page);
  assert.equal(h.isBlank(image), false);
  await h.saveScreenshot(page, 'check-390x844');
  await context.close();
});

test('a tap reaches the engine\'s input at the canvas pixel it was aimed at', async () => {
  const {page, log, context} = await openCheck(env.browser);
  await log.waitFor('web-check: frame');
  for (const [x, y] of [[100, 200], [520, 1200], [292, 633]]) {
    const from = log.lines.length;
    await h.tapCanvas(page, x, y);
    const began = JSON.parse((await log.waitFor('"phase":"began"', {from})).split('touch ')[1]);
    const ended = JSON.parse((await log.waitFor('"phase":"ended"', {from})).split('touch ')[1]);
    // The browser reports whole CSS pixels: 1.5 buffer pixels at this density.
    for (const touch of [began, ended]) {
      assert.ok(Math.abs(touch.x - x) <= 2 && Math.abs(touch.y - y) <= 2,
                `tapped (${x}, ${y}), the engine saw (${touch.x}, ${touch.y})`);
      assert.equal(touch.finger, 0);
    }
    // A tap is quicker than a frame; the press still shows in a frame before the release.
    assert.ok(ended.frame > began.frame, `began in frame ${began.frame}, ended in ${ended.frame}`);
  }
  // The check marks the last touch in red: a player sees it where the finger was.
  await h.nextFrames(page, 2);  // the frame that draws the marker
  const image = await h.canvasImage(page);
  const at = (195 + 422 * image.width) * 4;  // (292, 633) in buffer pixels is CSS (195, 422)
  assert.ok(image.rgba[at] > 180 && image.rgba[at + 1] < 60, 'no red marker under the tap');
  await h.saveScreenshot(page, 'check-after-taps');
  await context.close();
});

test('address parameters become arguments, and odd values never reach the program', async () => {
  const cases = [
    // The browser's language (the test phone's: zh-CN) always goes along.
    {query: '?channel=vivo&age=12&rewards=off',
     args: ['--data-dir', '/data', '--system-language', 'zh-CN', '--channel', 'vivo', '--age',
            '12', '--rewards', 'off']},
    {query: '?scenario=win_mission-1',
     args: ['sim', '/scenarios/win_mission-1.json', '--data-dir', '/data', '--system-language',
            'zh-CN']},
    {query: '?scenario=../../etc/passwd&channel=a%20b&age=-1&rewards=maybe&other=x',
     args: ['--data-dir', '/data', '--system-language', 'zh-CN'], ignored: 4},
  ];
  for (const {query, args, ignored = 0} of cases) {
    const {log, context} = await openCheck(env.browser, query);
    const seen = JSON.parse((await log.waitFor('web-check: args')).split('args ')[1]);
    assert.deepEqual(seen, args, query);
    assert.equal(log.lines.filter((l) => l.startsWith('veldt-page: ignored')).length, ignored);
    await context.close();
  }
});

test('every write is saved at once: another tab sees it while the first runs on', async () => {
  const {page, log, context} = await openCheck(env.browser);
  const first = result(log, 'prefs').runs;
  assert.equal(await page.evaluate(() => Module.veldtPersist.backend()), 'indexeddb');
  await page.evaluate(() => Module.veldtPersist.whenIdle());
  const second = await openCheck(context);
  assert.equal(result(second.log, 'prefs').runs, first + 1);
  await context.close();
});

test('the data folder survives a reload', async () => {
  const {page, log, context} = await openCheck(env.browser);
  const first = result(log, 'prefs').runs;
  await page.evaluate(() => Module.veldtPersist.whenIdle());
  const from = log.lines.length;
  await page.reload();
  const line = await log.waitFor('web-check: prefs', {from});
  assert.equal(h.jsonAfter(line, 'web-check: prefs').runs, first + 1);
  assert.equal(await page.evaluate(() => Module.veldtPersist.failures()), 0);
  await context.close();
});

test('the data folder survives closing the browser', async () => {
  const profile = mkdtempSync(path.join(os.tmpdir(), 'veldt-profile-'));
  try {
    const runs = [];
    for (let i = 0; i < 2; i++) {
      const context = await h.launchPersistent(profile);
      const {page, log} = await openCheck(context);
      runs.push(result(log, 'prefs').runs);
      await page.evaluate(() => Module.veldtPersist.whenIdle());
      await context.close();
    }
    assert.deepEqual(runs, [1, 2]);
  } finally {
    rmSync(profile, {recursive: true, force: true});
  }
});

test('the rewarded video stand-in pays when its countdown ends, and only one shows', async () => {
  const {page, log, context} = await openCheck(env.browser);
  await page.clock.install();
  const from = log.lines.length;
  await page.evaluate(() => Module._web_check_video(3));
  await page.locator('#video').waitFor({state: 'visible'});
  assert.equal(await page.locator('#video-count').textContent(), '3');
  await h.saveScreenshot(page, 'check-rewarded-video');
  await page.evaluate(() => Module._web_check_video(5));
  await log.waitFor('web-check: video paid 0', {from});  // the second request is refused
  await page.clock.runFor(2000);
  assert.equal(await page.locator('#video-count').textContent(), '1');
  assert.equal(log.lines.slice(from).filter((l) => l.includes('video paid 1')).length, 0);
  await page.clock.runFor(1000);
  await log.waitFor('web-check: video paid 1', {from});
  await page.locator('#video').waitFor({state: 'hidden'});
  await context.close();
});

test('closing the rewarded video early pays nothing', async () => {
  const {page, log, context} = await openCheck(env.browser);
  const from = log.lines.length;
  await page.evaluate(() => Module._web_check_video(30));
  await page.locator('#video-close').tap();
  await log.waitFor('web-check: video paid 0', {from});
  await page.locator('#video').waitFor({state: 'hidden'});
  assert.equal(log.lines.slice(from).filter((l) => l.includes('video paid 1')).length, 0);
  await context.close();
});

test('toasts and notice pages show the host\'s texts as text', async () => {
  const {page, context} = await openCheck(env.browser);
  await page.evaluate(() => Module._web_check_notice());
  assert.equal(await page.locator('.toast').textContent(), '已保存 saved');
  assert.equal(await page.locator('#notice-title').textContent(), '用户协议 Terms');
  assert.equal(await page.locator('#notice-body').textContent(), '<b>plain text</b>');
  assert.equal(await page.locator('#notice-body b').count(), 0);
  assert.equal(await page.locator('#notice-link').getAttribute('href'),
               'https://example.org/terms');
  await h.saveScreenshot(page, 'check-notice');
  await page.locator('#notice-close').tap();
  await page.locator('#notice').waitFor({state: 'hidden'});
  await context.close();
});

test('the canvas follows a rotation and fills the screen at either shape', async () => {
  const {page, log, context} = await openCheck(env.browser);
  await log.waitFor('web-check: frame');
  await page.setViewportSize({width: 844, height: 390});
  await page.waitForFunction(() => document.getElementById('canvas').width === 1266);
  assert.deepEqual(await h.canvasGeometry(page),
                   {left: 0, top: 0, cssWidth: 844, cssHeight: 390, width: 1266, height: 585});
  await page.setViewportSize({width: 390, height: 844});
  await page.waitForFunction(() => document.getElementById('canvas').width === 585);
  assert.deepEqual(await h.canvasGeometry(page),
                   {left: 0, top: 0, cssWidth: 390, cssHeight: 844, width: 585, height: 1266});
  await context.close();
});

test('sound starts at the first tap where the browser holds it back until a gesture', async () => {
  const strict = await h.launch({autoplay: false});
  try {
    const {page, log} = await openCheck(strict);
    await log.waitFor('web-check: frame');
    // The sound library's contexts (a global of the module script).
    const state = () => page.evaluate(() => Object.values(AL.contexts)[0].audioCtx.state);
    assert.equal(await state(), 'suspended');
    await h.tapCanvas(page, 100, 100);
    await page.waitForFunction(() => Object.values(AL.contexts)[0].audioCtx.state === 'running');
  } finally {
    await strict.close();
  }
});

test('fullscreen is asked for on a tap, never before, and not when switched off', async () => {
  for (const [query, wanted] of [['', true], ['?fullscreen=off', false]]) {
    const {page, log, context} = await openCheck(env.browser, query);
    await log.waitFor('web-check: frame');
    assert.equal(await page.evaluate(() => document.fullscreenElement), null);
    await h.tapCanvas(page, 100, 100);
    if (wanted) {
      await page.waitForFunction(() => document.fullscreenElement !== null);
    } else {
      await log.waitFor('"phase":"ended"');
      assert.equal(await page.evaluate(() => document.fullscreenElement), null);
    }
    await context.close();
  }
});

test('pointer lock waits for a click once wanted, and ends when no longer wanted', async () => {
  const context = await env.browser.newContext({viewport: {width: 1280, height: 720}});
  const {page, log} = await openCheck(context);
  await log.waitFor('web-check: frame');
  const locked = () => page.evaluate(() => document.pointerLockElement?.id ?? null);
  await page.evaluate(() => veldtPage.wantPointerLock(true));
  assert.equal(await locked(), null);
  await page.mouse.click(640, 360);
  await page.waitForFunction(() => document.pointerLockElement !== null);
  assert.equal(await locked(), 'canvas');
  await page.evaluate(() => veldtPage.wantPointerLock(false));
  await page.waitForFunction(() => document.pointerLockElement === null);
  await context.close();
});
