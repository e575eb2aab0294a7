// The game fills every landscape screen from a 4:3 tablet to a 21:9 phone with no bars, its
// buttons big enough for a thumb and clear of notches and rounded corners; a phone held
// upright is asked to turn.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import * as h from './lib/harness.js';

const env = h.sharedBrowser(before, after);

const screens = [
  {width: 844, height: 390, insets: {left: 44, right: 44, top: 0, bottom: 20}},  // notched
  {width: 1280, height: 720},
  {width: 1024, height: 768},
  {width: 2400, height: 1080, insets: {left: 60, right: 0, top: 0, bottom: 0}},
];

// A notch or rounded corners as a phone's browser reports them (CSS env(safe-area-inset-*)).
async function emulateInsets(page, insets) {
  const cdp = await page.context().newCDPSession(page);
  const {left = 0, right = 0, top = 0, bottom = 0} = insets;
  await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets: {
    left, leftMax: left, right, rightMax: right, top, topMax: top, bottom, bottomMax: bottom}});
}

// Every button a tap reaches, in CSS pixels of the page (top-left origin).
async function buttons(page) {
  const g = await h.canvasGeometry(page);
  const state = await page.evaluate(() => Module.veldtState());
  const css = g.cssWidth / g.width;
  return state.buttons.filter((b) => b.reachable).map(({path, rect: [x, y, w, ht]}) => ({
    path, left: g.left + x * css, top: g.top + y * css,
    width: w * css, height: ht * css}));
}

function checkButtons(list, {width, height, insets = {}}, where) {
  const {left = 0, right = 0, top = 0, bottom = 0} = insets;
  assert.ok(list.length > 0, `${where}: no buttons`);
  for (const b of list) {
    const what = `${where}: ${b.path} ${JSON.stringify(b)}`;
    assert.ok(b.width >= 40 && b.height >= 40, `${what} is smaller than 40 CSS px`);
    assert.ok(b.left >= left - 0.5 && b.top >= top - 0.5 && b.left + b.width <= width - right + 0.5 &&
              b.top + b.height <= height - bottom + 0.5, `${what} is outside the safe area`);
  }
}

for (const screen of screens) {
  const name = `${screen.width}x${screen.height}`;
  test(`at ${name} the menu, mission 1 and the settings fill the screen with every button in reach`, async () => {
    const device = {viewport: {width: screen.width, height: screen.height}, deviceScaleFactor: 1,
                    hasTouch: true, isMobile: true, locale: 'zh-CN'};
    const context = await env.browser.newContext(device);
    const page = await context.newPage();
    const log = new h.ConsoleLog(page);
    if (screen.insets) await emulateInsets(page, screen.insets);
    await page.goto(env.server.url('index.html?fullscreen=off'));
    await log.waitFor('veldt: scene Menu');
    await h.nextFrames(page, 5);
    const g = await h.canvasGeometry(page);
    assert.deepEqual([g.left, g.top, g.cssWidth, g.cssHeight], [0, 0, screen.width, screen.height],
                     'the canvas fills the page: no bars');
    checkButtons(await buttons(page), screen, `menu at ${name}`);
    await h.saveScreenshot(page, `shape-menu-${name}`);
    await h.tapToMission1(page, log);
    await h.nextFrames(page, 30);
    checkButtons(await buttons(page), screen, `mission 1 at ${name}`);
    await h.saveScreenshot(page, `shape-mission1-${name}`);
    // The ground nearest the eye, left of the rifle and below the buttons' row: textured, not
    // one flat colour (the eye stands where the ground's grid lines meet).
    const near = h.blockDeviation(await h.canvasImage(page), [0.05, 0.8, 0.4, 0.95]);
    assert.ok(near > 2, `the near ground at ${name} is flat: block deviation ${near.toFixed(2)}`);
    // The settings page, the one with the most buttons.
    const from = log.lines.length;
    await page.goto(env.server.url('index.html?fullscreen=off'));
    await log.waitFor('veldt: scene Menu', {from});
    await h.nextFrames(page, 3);
    await h.tapButton(page, 'closeUnlock');
    await h.tapUi(page, 0, -125);  // the title page's Settings button
    await h.nextFrames(page, 5);
    checkButtons(await buttons(page), screen, `settings at ${name}`);
    await h.saveScreenshot(page, `shape-settings-${name}`);
    assert.deepEqual(log.lines.filter((l) => l.startsWith('pageerror')), []);
    await context.close();
  });
}

test('a phone held upright at 390x844 is covered by the prompt to turn it', async () => {
  const device = {viewport: {width: 390, height: 844}, deviceScaleFactor: 1, hasTouch: true,
                  isMobile: true, locale: 'zh-CN'};
  const {page, context} = await h.openPage(env.browser, env.server.url('index.html'), device);
  await page.locator('#turn').waitFor({state: 'visible'});
  const box = await page.locator('#turn').boundingBox();
  assert.deepEqual([box.x, box.y, box.width, box.height], [0, 0, 390, 844]);
  await h.saveScreenshot(page, 'shape-390x844');
  await context.close();
});

test('the first tap asks for fullscreen, and the control it shows leaves it', async () => {
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'),
                                                h.phoneSideways);
  await log.waitFor('veldt: scene Menu');
  await h.nextFrames(page, 3);
  await page.touchscreen.tap(400, 10);
  await page.waitForFunction(() => document.fullscreenElement !== null);
  await page.locator('#windowed').waitFor({state: 'visible'});
  const box = await page.locator('#windowed').boundingBox();
  assert.ok(box.width >= 40 && box.height >= 40);
  await h.saveScreenshot(page, 'fullscreen-844x390');
  await page.locator('#windowed').tap();
  await page.waitForFunction(() => document.fullscreenElement === null);
  await page.locator('#windowed').waitFor({state: 'hidden'});
  // It stays windowed: the next tap does not ask again.
  await page.touchscreen.tap(400, 10);
  await h.nextFrames(page, 5);
  assert.equal(await page.evaluate(() => document.fullscreenElement), null);
  await context.close();
});
