// The game in the browser (index.html), driven as a phone with the helpers of lib/harness.js:
// the page, taps through the real menu, a scenario run in the page, and saved progress.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import * as h from './lib/harness.js';

const env = h.sharedBrowser(before, after);

// The JSON lines a scenario printed, by label, once it has finished.
async function scenarioDumps(log, from = 0) {
  const exit = await log.waitFor('veldt: sim exit', {from, timeout: 30000});
  assert.equal(exit, 'veldt: sim exit 0', log.lines.slice(from).join('\n'));
  const dumps = {};
  for (const line of log.lines.slice(from)) {
    if (line.startsWith('{')) {
      const dump = JSON.parse(line);
      dumps[dump.label] = dump;
    }
  }
  return dumps;
}

function pageErrors(log) {
  return log.lines.filter((l) => l.startsWith('pageerror') || l.startsWith('veldt: ') &&
                                 !l.startsWith('veldt: scene') && !l.startsWith('veldt: sim') &&
                                 l !== 'veldt: staged');
}

test('the game page loads and its canvas is not blank at 844x390', async () => {
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'),
                                                h.phoneSideways);
  await log.waitFor('veldt: scene Menu');
  await h.nextFrames(page, 5);
  // The game fills the phone held sideways, at 1.5 buffer pixels per CSS pixel.
  const g = await h.canvasGeometry(page);
  assert.deepEqual([g.cssWidth, g.cssHeight, g.width, g.height], [844, 390, 1266, 585]);
  assert.equal(h.isBlank(await h.canvasImage(page)), false);
  assert.deepEqual(pageErrors(log), []);
  assert.equal(await page.locator('#turn').isVisible(), false);
  await h.saveScreenshot(page, 'menu-844x390');
  await context.close();
});

test('a phone held upright is asked to turn, and the game waits until it does', async () => {
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'));
  await page.locator('#turn').waitFor({state: 'visible'});
  assert.equal(await page.locator('#turn-text').textContent(), '请把手机横过来玩');
  await h.nextFrames(page, 60);
  assert.equal(log.lines.some((l) => l.startsWith('veldt: scene')), false, log.lines.join('\n'));
  await h.saveScreenshot(page, 'menu-390x844');
  await page.setViewportSize({width: 844, height: 390});
  await log.waitFor('veldt: scene Menu');
  assert.equal(await page.locator('#turn').isVisible(), false);
  assert.deepEqual(pageErrors(log), []);
  await context.close();
});

test('a browser in another language than Chinese starts the game in English', async () => {
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'),
                                                {...h.phoneSideways, locale: 'en-GB'});
  await log.waitFor('log: getChannel：overseas');
  await log.waitFor('veldt: scene Menu');
  await h.nextFrames(page, 5);
  await h.saveScreenshot(page, 'menu-en-844x390');
  await context.close();
});

test('a window of 1280x720 shows the menu, mission 1 and the scope', async () => {
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'),
                                                h.desktop);
  await log.waitFor('veldt: scene Menu');
  await h.nextFrames(page, 5);
  await h.saveScreenshot(page, 'menu-1280x720');
  await h.tapToMission1(page, log);
  await h.nextFrames(page, 30);
  await h.saveScreenshot(page, 'mission1-1280x720');
  const g = await h.canvasGeometry(page);
  // With a mouse, the mouse turns the view, as in the window (the view holds the pointer).
  await page.mouse.move(g.left + g.cssWidth / 2, g.top + g.cssHeight / 2);
  await h.nextFrames(page, 40);
  const still = await h.canvasImage(page);
  for (let i = 1; i <= 10; i++) {
    await page.mouse.move(g.left + g.cssWidth / 2 + 6 * i, g.top + g.cssHeight / 2);
    await h.nextFrames(page, 1);
  }
  await h.nextFrames(page, 30);
  const shift = Math.abs(sceneShift(still, await h.canvasImage(page)));
  console.log(`aim: a 60 px mouse move moved the scene ${shift} px, unscoped`);
  assert.ok(shift >= 25 && shift <= 120, `the scene moved ${shift} px for a 60 px mouse move`);
  await h.tapCanvas(page, g.width - 330 * h.uiUnit(g), g.height - 110 * h.uiUnit(g));
  await h.nextFrames(page, 40);
  await h.saveScreenshot(page, 'mission1-scope-1280x720');
  assert.deepEqual(pageErrors(log), []);
  await context.close();
});

// Chromium here draws WebGL through SwiftShader: the page knows it by the unmasked renderer
// name, so High flattens the shadows rather than drawing the sun's shadow map it cannot afford.
test('High in the page knows the software WebGL and flattens the shadows, the marksman\'s too', async () => {
  const {page, log, context} = await h.openPage(
      env.browser, env.server.url('index.html?stage=stage_mission1_high'), h.phoneSideways);
  const line = await log.waitFor(/^log: render: /);
  console.log(line);
  assert.match(line, /SwiftShader.*renders in software: High flattens the shadows$/);
  await log.waitFor('veldt: staged');
  await h.nextFrames(page, 10);
  const image = await h.canvasImage(page);
  assert.equal(h.isBlank(image), false);
  await h.saveScreenshot(page, 'mission1-high-shadow-844x390');
  assert.deepEqual(pageErrors(log), []);
  await context.close();
});

test('taps lead from the health screen to the menu and on to mission select', async () => {
  // A channel that shows the health advice first, for a few seconds; an age past the ratings
  // is dropped by the page, and the game starts all the same.
  const {page, log, context} = await h.openPage(env.browser,
                                                env.server.url('index.html?channel=xiaomi&age=19'),
                                                h.phoneSideways);
  await log.waitFor('veldt-page: ignored age="19"');
  await log.waitFor('veldt: scene health');
  await h.nextFrames(page, 3);
  // One background colour; the advice text, in many shades, covers a few per cent of it.
  const ink = 1 - h.colourShares(await h.canvasImage(page))[0];
  assert.ok(ink > 0.01, `the health screen shows no text (${ink})`);
  await log.waitFor('veldt: scene Menu', {timeout: 10000});
  await h.nextFrames(page, 3);
  const menu = await h.canvasImage(page);
  await h.tapToMission1(page, log);
  await h.nextFrames(page, 30);
  const mission = await h.canvasImage(page);
  assert.equal(h.isBlank(mission), false);
  assert.notDeepEqual(mission.rgba, menu.rgba);
  assert.deepEqual(pageErrors(log), []);
  await h.saveScreenshot(page, 'mission1-844x390');
  // Turned upright in the middle of the mission, the phone asks to be turned back.
  await page.setViewportSize({width: 390, height: 844});
  await page.locator('#turn').waitFor({state: 'visible'});
  await h.saveScreenshot(page, 'mission1-390x844');
  await context.close();
});

test('a finger on the fire button shoots in mission 1', async () => {
  const {page, log, context} = await h.openMission1(env.browser, env.server.url('index.html'));
  const from = log.lines.length;
  // The HUD's fire button, 150 units in from the bottom right corner (prefabs/player_rig.json).
  const g = await h.canvasGeometry(page);
  const unit = h.uiUnit(g);
  await h.tapCanvas(page, g.width - 150 * unit, g.height - 150 * unit);
  // The bullet flies from the starting view into the ground ahead, which names what it struck.
  await log.waitFor('log: Terrain', {from});
  await context.close();
});

// How far the scene moved sideways between two images, in CSS pixels: the shift of a band of
// rows (fractions of the height from the top) that makes the two agree best. The band about
// the horizon holds trees, rocks and hills; under the scope, the reticle's line along the
// horizon stays put, so the band above it (the hills' edge, tree tops) is taken. Shifts up to 160 px are tried.
function sceneShift(a, b, [from, to] = [0.4, 0.6]) {
  let best = 0;
  let bestError = Infinity;
  const top = Math.round(a.height * from);
  const bottom = Math.round(a.height * to);
  for (let shift = -160; shift <= 160; shift++) {
    let error = 0;
    let count = 0;
    for (let y = top; y < bottom; y += 2) {
      // The middle of the screen, clear of the scope's dark rim.
      for (let x = Math.round(a.width * 0.25); x < Math.round(a.width * 0.75); x += 2) {
        if (x - shift < 0 || x - shift >= a.width) continue;
        const i = (y * a.width + x) * 4;
        const j = (y * a.width + x - shift) * 4;
        error += Math.abs(a.rgba[j] - b.rgba[i]) + Math.abs(a.rgba[j + 1] - b.rgba[i + 1]);
        count++;
      }
    }
    if (count > 0 && error / count < bestError) {
      bestError = error / count;
      best = shift;
    }
  }
  return best;
}

test('a finger turns the view on the aim area by about its own length, scope up or not', async () => {
  const {page, log, context} = await h.openMission1(env.browser, env.server.url('index.html'));
  await h.nextFrames(page, 30);  // the view settled before the drags
  const g = await h.canvasGeometry(page);
  const cssPerPixel = g.cssWidth / g.width;
  const before = await h.canvasImage(page);
  await h.nextFrames(page, 20);
  const still = await h.canvasImage(page);
  // The right part of the screen is the aim area (prefabs/player_rig.json: 640 pixels wide
  // from the right edge): a drag to the right of 40 CSS pixels inside it.
  const drag = 40 / cssPerPixel;
  const y = g.height * 0.45;
  const x = g.width - 560;
  await h.dragCanvas(page, [x, y], [x + drag, y]);
  await h.nextFrames(page, 40);
  const turned = await h.canvasImage(page);

  const idle = h.imageDifference(before, still);
  const shift = Math.abs(sceneShift(still, turned));

  console.log(`aim: a 40 px drag moved the scene ${shift} px, unscoped`);
  assert.ok(shift >= 30 && shift <= 100, `the scene moved ${shift} px for a 40 px drag`);

  const unit = h.uiUnit(g);
  await h.tapCanvas(page, g.width - 330 * unit, g.height - 110 * unit);
  await h.nextFrames(page, 40);
  const zoomed = await h.canvasImage(page);
  const zoom = h.imageDifference(turned, zoomed);
  assert.ok(zoom > 3 * idle, `the scope did not zoom in (${zoom}; idle ${idle})`);
  await h.saveScreenshot(page, 'mission1-scope-844x390');
  await h.dragCanvas(page, [x, y], [x + drag, y]);
  await h.nextFrames(page, 40);
  const scoped = await h.canvasImage(page);
  const scopedShift = Math.abs(sceneShift(zoomed, scoped, [0.36, 0.48]));
  console.log(`aim: a 40 px drag moved the scene ${scopedShift} px, scoped`);
  // Scoped, the drag moves the view a deliberate distance, never a throw off the target (the
  // shift is a measure only where the band holds the hills' edge or a tree).
  assert.ok(h.imageDifference(zoomed, scoped) > idle, 'scoped, the drag did not move the view');
  assert.ok(scopedShift <= 150, `scoped, the scene moved ${scopedShift} px for a 40 px drag`);
  await page.setViewportSize({width: 390, height: 844});
  await page.locator('#turn').waitFor({state: 'visible'});
  await h.saveScreenshot(page, 'mission1-scope-390x844');
  await context.close();
});

test('a rewarded video in the page unlocks every mission when its countdown ends', async () => {
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'),
                                                h.phoneSideways);
  await log.waitFor('veldt: scene Menu');
  await h.nextFrames(page, 3);
  await h.tapButton(page, 'unlockAll');
  await page.locator('#video').waitFor({state: 'visible'});
  await h.saveScreenshot(page, 'menu-rewarded-video-844x390');
  // The stand-in counts down for real (the game's frames run on the page's clock).
  await log.waitFor('log: host: video paid', {timeout: 10000});
  await page.locator('#video').waitFor({state: 'hidden'});
  await page.evaluate(() => Module.veldtPersist.whenIdle());
  const from = log.lines.length;
  await page.goto(env.server.url('index.html?scenario=mission_select'));
  const objects = (await scenarioDumps(log, from))['mission select'].objects;
  assert.equal(objects['Canvas/MissionSelect/Mission2/Lock'].active, false);
  assert.equal(objects['Canvas/MissionSelect/Mission3/Lock'].active, false);
  await context.close();
});

test('with rewards off no video plays, and the host\'s notice pages open in the page', async () => {
  // A channel that has a privacy page (after its health advice).
  const {page, log, context} = await h.openPage(env.browser,
                                                env.server.url('index.html?rewards=off&channel=oppo'),
                                                h.phoneSideways);
  await log.waitFor('veldt: scene Menu', {timeout: 10000});
  await h.nextFrames(page, 3);
  await h.tapButton(page, 'unlockAll');
  await log.waitFor('log: host: openVideo: no video to show');
  assert.equal(await page.locator('#video').isVisible(), false);
  await h.tapButton(page, 'closeUnlock');
  await h.tapButton(page, 'privacy');
  await page.locator('#notice').waitFor({state: 'visible'});
  // The channel's language is Chinese, and the host's page speaks it.
  assert.equal(await page.locator('#notice-title').textContent(), '隐私政策');
  await h.saveScreenshot(page, 'menu-notice-844x390');
  await page.locator('#notice-close').tap();
  await page.locator('#notice').waitFor({state: 'hidden'});
  await context.close();
});

test('?scenario= runs a scenario file that wins mission 1', async () => {
  const {log, context} = await h.openPage(env.browser, env.server.url('index.html?scenario=mission1_win'));
  const dumps = await scenarioDumps(log);
  assert.equal(dumps.won.scene, 'LionMission1');
  assert.equal(dumps.won.objects['UI/SuccessPanel'].active, true);
  assert.equal(dumps.won.prefs.Selection, 2);
  assert.equal(dumps.next.prefs.Selection0, 1);
  await context.close();
});

test('a reload keeps the mission that winning mission 1 unlocked', async () => {
  const lock = 'Canvas/MissionSelect/Mission2/Lock';
  const {page, log, context} = await h.openPage(env.browser,
                                                env.server.url('index.html?scenario=mission_select'));
  assert.equal((await scenarioDumps(log))['mission select'].objects[lock].active, true);

  let from = log.lines.length;
  await page.goto(env.server.url('index.html?scenario=mission1_win'));
  assert.equal((await scenarioDumps(log, from)).next.prefs.Selection0, 1);
  await page.evaluate(() => Module.veldtPersist.whenIdle());

  from = log.lines.length;
  await page.goto(env.server.url('index.html?scenario=mission_select'));
  const unlocked = (await scenarioDumps(log, from))['mission select'];
  assert.equal(unlocked.objects[lock].active, false);
  assert.equal(unlocked.objects['Canvas/MissionSelect/Mission3/Lock'].active, true);
  assert.equal(await page.evaluate(() => Module.veldtPersist.failures()), 0);
  await context.close();
});

// What a shot pays: at both sizes, the success panel of a won mission with its statistics and
// stars, a frame of the winning shot watched again, and the scope with its range and wind.
test('a won mission shows its statistics and stars, the shot plays again, the scope reads range and wind', async () => {
  const sizes = {
    '1280x720': {viewport: {width: 1280, height: 720}, hasTouch: true, locale: 'zh-CN'},
    '844x390': h.phoneSideways,
    'en-844x390': {...h.phoneSideways, locale: 'en-GB'},
  };
  for (const [size, device] of Object.entries(sizes)) {
    const won = await h.openPage(env.browser, env.server.url('index.html?stage=stage_mission1_won'),
                                 device);
    await won.log.waitFor('veldt: staged', {timeout: 30000});
    await h.nextFrames(won.page, 10);
    const panel = await h.canvasImage(won.page);
    await h.saveScreenshot(won.page, `success-stats-${size}`);
    await h.tapUi(won.page, -212, -220);  // "watch the shot" (prefabs/success_panel.json)
    await h.nextFrames(won.page, 40);
    const flight = await h.canvasImage(won.page);
    assert.ok(h.imageDifference(panel, flight) > 10, 'the film does not show');
    await h.saveScreenshot(won.page, `watch-shot-flight-${size}`);
    await h.nextFrames(won.page, 300);
    await h.saveScreenshot(won.page, `watch-shot-fall-${size}`);
    // The film over, the panel's menu button: the title page counts the stars, the mission's
    // cell shows its best.
    await h.nextFrames(won.page, 400);
    const from = won.log.lines.length;
    await h.tapUi(won.page, 212, -220);
    await won.log.waitFor('veldt: scene Menu', {from});
    await h.nextFrames(won.page, 5);
    await h.tapButton(won.page, 'closeUnlock');
    await h.saveScreenshot(won.page, `title-stars-${size}`);
    await h.tapUi(won.page, 0, 90);  // play: mission select
    await h.nextFrames(won.page, 5);
    await h.saveScreenshot(won.page, `mission-select-stars-${size}`);
    assert.deepEqual(pageErrors(won.log), []);
    await won.context.close();

    const scope = await h.openPage(env.browser,
                                   env.server.url('index.html?stage=stage_mission1_scope'), device);
    await scope.log.waitFor('veldt: staged', {timeout: 30000});
    await h.nextFrames(scope.page, 20);
    assert.equal(h.isBlank(await h.canvasImage(scope.page)), false);
    await h.saveScreenshot(scope.page, `scope-range-wind-${size}`);
    assert.deepEqual(pageErrors(scope.log), []);
    await scope.context.close();
  }
});

test('the how-to page says how stars are won', async () => {
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'),
                                                h.phoneSideways);
  await log.waitFor('veldt: scene Menu');
  await h.nextFrames(page, 3);
  await h.tapButton(page, 'closeUnlock');
  await h.tapUi(page, 0, -125);  // settings (content/scenes/Menu.json)
  await h.nextFrames(page, 3);
  await h.tapUi(page, 0, -36);  // how to play
  await h.nextFrames(page, 3);
  await h.saveScreenshot(page, 'how-to-stars-844x390');
  assert.deepEqual(pageErrors(log), []);
  await context.close();
});
