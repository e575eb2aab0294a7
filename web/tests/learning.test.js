// Learning the hunt in the browser: the first-time hints, the HUD and the scope as a new player
// sees them, a second finger firing while the first aims, the how-to page on a phone, and the
// briefing before a mission entered by next or by a level button. The screenshots go to the artefacts at 1280x720 and
// 844x390 (the same moment, the page resized).
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import * as h from './lib/harness.js';

const env = h.sharedBrowser(before, after);

// The HUD's buttons in tapUi's units (prefabs/player_rig.json, prefabs/mission_ui.json).
const hud = {
  scope: [640 - 330, -360 + 110],
  fire: [640 - 150, -360 + 150],
  breath: [150 - 640, 470 - 360],
  pause: [640 - 65, 360 - 65],
  aim: [300, 0],  // the middle of the right half, the aim area
};
// The success and pause panels' buttons, the title page and mission select (scenes/Menu.json).
const panels = {pauseMenu: [0, -130], play: [0, 90], howTo: [-280, -125], levels: [0, -20],
                level1: [-475, 90]};
const missionCell = (n) => [[-475, -285, -95, 95, 285, 475][(n - 1) % 6], n <= 6 ? 90 : -90];

// Saves the screen as it is at 1280x720, then the same moment at 844x390.
async function shootBothSizes(page, name) {
  await h.nextFrames(page, 5);
  await h.saveScreenshot(page, `${name}-1280x720`);
  await page.setViewportSize({width: 844, height: 390});
  await h.nextFrames(page, 10);
  await h.saveScreenshot(page, `${name}-844x390`);
  await page.setViewportSize({width: 1280, height: 720});
  await h.nextFrames(page, 10);
}

async function tap(page, [x, y], frames = 3) {
  await h.tapUi(page, x, y);
  await h.nextFrames(page, frames);
}

// Fingers on the canvas through the browser's own touch events (CDP), in tapUi's units:
// `steps` is a list of [type, points], points being {id, at: [x, y]}; ['frames', n] waits.
async function touches(page, steps) {
  const g = await h.canvasGeometry(page);
  const scale = Math.sqrt((g.cssWidth / 1280) * (g.cssHeight / 720));
  const point = ({id, at: [x, y]}) => ({id, x: g.left + g.cssWidth / 2 + x * scale,
                                        y: g.top + g.cssHeight / 2 - y * scale});
  const cdp = await page.context().newCDPSession(page);
  for (const [type, points] of steps) {
    if (type === 'frames') {
      await h.nextFrames(page, points);
      continue;
    }
    await cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points.map(point)});
    await h.nextFrames(page, 1);
  }
  await cdp.detach();
}

test('a new player is taught in mission 1, and a level button briefs him before it', async () => {
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'),
                                                h.desktop);
  await log.waitFor('veldt: scene Menu');
  await h.nextFrames(page, 5);
  await h.tapToMission1(page, log);
  await h.nextFrames(page, 30);
  // The HUD of mission 1 with the first hint: aim.
  await shootBothSizes(page, 'hint-aim-mission1-hud');
  await touches(page, [
    ['touchStart', [{id: 1, at: hud.aim}]],
    ['touchMove', [{id: 1, at: [hud.aim[0] + 30, 0]}]],
    ['touchMove', [{id: 1, at: [hud.aim[0] + 60, 0]}]],
    ['touchEnd', []],
  ]);
  await h.nextFrames(page, 30);
  await shootBothSizes(page, 'hint-scope');
  await tap(page, hud.scope, 40);
  await shootBothSizes(page, 'hint-breath-scope-readouts');
  await touches(page, [['touchStart', [{id: 3, at: hud.breath}]], ['frames', 30], ['touchEnd', []]]);
  await h.nextFrames(page, 10);
  await shootBothSizes(page, 'hint-fire');

  // Back to the menu, and in again by a numbered level button: its briefing comes first.
  await tap(page, hud.pause, 5);
  let from = log.lines.length;
  await tap(page, panels.pauseMenu);
  await log.waitFor('veldt: scene Menu', {from});
  await h.nextFrames(page, 5);
  await h.tapButton(page, 'closeUnlock');
  await tap(page, panels.levels, 5);
  from = log.lines.length;
  await tap(page, panels.level1);
  await log.waitFor('veldt: scene Briefing', {from});
  await shootBothSizes(page, 'briefing-level-button');
  from = log.lines.length;
  await tap(page, [0, 0]);
  await log.waitFor('veldt: scene LionMission1Intro', {from});
  await context.close();
});

test('the next button of a mission won leads to the following mission\'s briefing', async () => {
  const {page, log, context} = await h.openPage(
      env.browser, env.server.url('index.html?stage=stage_mission1_won_from_menu'), h.desktop);
  await log.waitFor('veldt: staged', {timeout: 30000});
  await h.nextFrames(page, 10);
  let from = log.lines.length;
  await tap(page, [0, -22]);  // next (prefabs/success_panel.json)
  await log.waitFor('veldt: scene Briefing', {from});
  await shootBothSizes(page, 'briefing-by-next');
  from = log.lines.length;
  await tap(page, [0, 0]);
  await log.waitFor('veldt: scene level2opening', {from});
  await context.close();
});

test('a second finger fires while the first one aims', async () => {
  const {page, log, context} = await h.openMission1(env.browser, env.server.url('index.html'));
  const from = log.lines.length;
  const aim = (dx) => ({id: 1, at: [hud.aim[0] + dx, hud.aim[1]]});
  await touches(page, [
    ['touchStart', [aim(0)]],
    ['touchMove', [aim(4)]],
    ['touchMove', [aim(8)]],
    // The thumb stays down and goes on dragging; another finger taps fire.
    ['touchStart', [aim(8), {id: 2, at: hud.fire}]],
    ['touchMove', [aim(12), {id: 2, at: hud.fire}]],
    ['touchEnd', [aim(12)]],
    ['touchMove', [aim(16)]],
    ['touchEnd', []],
  ]);
  // The bullet flies into the ground ahead, which names what it struck.
  await log.waitFor('log: Terrain', {from});
  await context.close();
});

test('the how-to page opens from the title page, its text at least 12 CSS px high', async () => {
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'),
                                                h.phoneSideways);
  await log.waitFor('veldt: scene Menu');
  await h.nextFrames(page, 3);
  await h.tapButton(page, 'closeUnlock');
  await tap(page, panels.howTo, 5);
  await h.saveScreenshot(page, 'howto-844x390');
  // The text's lines as bands of rows holding white ink, in CSS pixels.
  const image = await h.canvasImage(page);
  const bands = [];
  let run = 0;
  for (let y = 0; y < image.height * 0.8; y++) {
    let ink = 0;
    for (let x = Math.round(image.width * 0.1); x < image.width * 0.9; x++) {
      const i = (y * image.width + x) * 4;
      if (image.rgba[i] > 200 && image.rgba[i + 1] > 200 && image.rgba[i + 2] > 200) ink++;
    }
    if (ink > 3) run++;
    else if (run > 0) bands.push(run), run = 0;
  }
  const lines = bands.filter((b) => b >= 4).sort((a, b) => a - b);
  assert.ok(lines.length >= 3, `no lines of text on the how-to page: ${bands}`);
  const median = lines[Math.floor(lines.length / 2)];
  console.log(`how-to: ${lines.length} lines, glyphs ${median} CSS px high`);
  assert.ok(median >= 12, `the how-to text is ${median} CSS px high`);
  await context.close();
});

test('each mission\'s HUD shows what counts toward its win, and mission 5 names the animal to spare',
     async () => {
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'),
                                                h.desktop);
  await log.waitFor('veldt: scene Menu');
  await h.nextFrames(page, 3);
  await h.tapButton(page, 'unlockAll');
  await log.waitFor('log: host: video paid', {timeout: 10000});
  await page.locator('#video').waitFor({state: 'hidden'});
  let from = log.lines.length;
  await h.tapButton(page, 'toMissions');
  await log.waitFor('veldt: scene Menu', {from});
  await h.nextFrames(page, 5);
  for (const [mission, shot] of [[5, 'hint-spare-mission5'], [6, 'hud-mission6'],
                                 [9, 'hud-mission9'], [12, 'hud-mission12']]) {
    await tap(page, missionCell(mission));
    from = log.lines.length;
    await h.tapButton(page, 'start');
    await log.waitFor(`veldt: scene level${mission}opening`, {from});
    await h.nextFrames(page, 3);
    from = log.lines.length;
    await h.tapOpeningSkip(page);
    await log.waitFor(`veldt: scene level${mission}gameplay`, {from});
    await h.nextFrames(page, 60);
    await shootBothSizes(page, shot);
    await tap(page, hud.pause, 5);
    from = log.lines.length;
    await tap(page, panels.pauseMenu);
    await log.waitFor('veldt: scene Menu', {from});
    await h.nextFrames(page, 5);
    await tap(page, panels.play, 5);
  }
  await context.close();
});
