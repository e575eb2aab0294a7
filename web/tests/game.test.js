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
                                 !l.startsWith('veldt: scene') && !l.startsWith('veldt: sim'));
}

test('the game page loads and its canvas is not blank at 390x844', async () => {
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'));
  await log.waitFor('veldt: scene Menu');
  await h.nextFrames(page, 5);
  // The scenes are laid out for 16:9: a portrait phone shows them letterboxed, full width.
  const g = await h.canvasGeometry(page);
  assert.deepEqual([g.cssWidth, g.cssHeight, g.width, g.height], [390, 219, 780, 438]);
  assert.equal(h.isBlank(await h.canvasImage(page)), false);
  assert.deepEqual(pageErrors(log), []);
  await h.saveScreenshot(page, 'menu-390x844');
  await context.close();
});

test('taps lead from the health screen to the menu and on to mission select', async () => {
  // A channel that shows the health advice first, for a few seconds.
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html?channel=xiaomi'));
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
  await h.saveScreenshot(page, 'mission1-390x844');
  await context.close();
});

test('a finger on the fire button shoots in mission 1', async () => {
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'));
  await log.waitFor('veldt: scene Menu');
  await h.nextFrames(page, 3);
  await h.tapToMission1(page, log);
  await h.nextFrames(page, 30);
  const from = log.lines.length;
  // The HUD's fire button, 150 units in from the bottom right corner (prefabs/player_rig.json).
  const g = await h.canvasGeometry(page);
  const unit = g.width / 1280;
  await h.tapCanvas(page, g.width - 150 * unit, 150 * unit);
  // The bullet flies from the starting view into the ground ahead, which names what it struck.
  await log.waitFor('log: Terrain', {from});
  await context.close();
});

test('a finger turns the view on the aim area, and the scope button zooms in', async () => {
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'));
  await log.waitFor('veldt: scene Menu');
  await h.nextFrames(page, 3);
  await h.tapToMission1(page, log);
  await h.nextFrames(page, 60);
  const g = await h.canvasGeometry(page);
  const before = await h.canvasImage(page);
  await h.nextFrames(page, 20);
  const still = await h.canvasImage(page);
  // Left of the screen is the aim area (prefabs/player_rig.json): a drag to the right turns.
  await h.dragCanvas(page, [g.width * 0.2, g.height * 0.5], [g.width * 0.4, g.height * 0.5]);
  await h.nextFrames(page, 5);
  const turned = await h.canvasImage(page);
  const idle = h.imageDifference(before, still);
  const turn = h.imageDifference(still, turned);
  assert.ok(turn > 2 && turn > 3 * idle, `the view did not turn (${turn}; idle ${idle})`);
  const unit = g.width / 1280;
  await h.tapCanvas(page, g.width - 330 * unit, 110 * unit);
  await h.nextFrames(page, 20);
  const zoom = h.imageDifference(turned, await h.canvasImage(page));
  assert.ok(zoom > 3 * idle && zoom > turn, `the scope did not zoom in (${zoom})`);
  await h.saveScreenshot(page, 'mission1-scope-390x844');
  await context.close();
});

test('a rewarded video in the page unlocks every mission when its countdown ends', async () => {
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'));
  await log.waitFor('veldt: scene Menu');
  await h.nextFrames(page, 3);
  await h.tapButton(page, 'unlockAll');
  await page.locator('#video').waitFor({state: 'visible'});
  await h.saveScreenshot(page, 'menu-rewarded-video-390x844');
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
                                                env.server.url('index.html?rewards=off&channel=oppo'));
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
  await h.saveScreenshot(page, 'menu-notice-390x844');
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
