// A gamepad in the page (the Gamepad API, played here by a stand-in pad the test holds): the
// stick turns the view, the right trigger fires and Start pauses mission 1.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import * as h from './lib/harness.js';

const env = h.sharedBrowser(before, after);

// A pad in the browser's standard mapping, as navigator.getGamepads() reports it; the test
// moves it through window.veldtTestPad.
function installPad() {
  const pad = {
    id: 'stand-in pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
    axes: [0, 0, 0, 0],
    buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0})),
  };
  window.veldtTestPad = pad;
  navigator.getGamepads = () => [pad];
}

function setPad(page, change) {
  return page.evaluate(({axes, buttons}) => {
    const pad = window.veldtTestPad;
    if (axes) pad.axes = axes;
    for (const [index, value] of Object.entries(buttons || {})) {
      pad.buttons[index] = {pressed: value > 0.5, touched: value > 0, value};
    }
    pad.timestamp++;
  }, change);
}

test('a gamepad turns the view, fires and pauses mission 1', async () => {
  const context = await env.browser.newContext(h.phoneSideways);
  await context.addInitScript(installPad);
  const page = await context.newPage();
  const log = new h.ConsoleLog(page);
  await page.goto(env.server.url('index.html'));
  await log.waitFor('veldt: scene Menu');
  await h.nextFrames(page, 3);
  await h.tapToMission1(page, log);
  await h.nextFrames(page, 60);

  const before = await h.canvasImage(page);
  await h.nextFrames(page, 20);
  const still = await h.canvasImage(page);
  const idle = h.imageDifference(before, still);
  // The right stick well to the right: the turn must stand out from the grass swaying in the wind.
  await setPad(page, {axes: [0, 0, 0.8, 0]});
  await h.nextFrames(page, 10);
  await setPad(page, {axes: [0, 0, 0, 0]});
  await h.nextFrames(page, 10);
  const turned = h.imageDifference(still, await h.canvasImage(page));
  console.log(`gamepad: the view changed by ${turned.toFixed(1)} (idle ${idle.toFixed(1)})`);
  assert.ok(turned > 3 * idle + 1, `the view did not turn (${turned}; idle ${idle})`);
  await h.saveScreenshot(page, 'mission1-gamepad-844x390');

  let from = log.lines.length;
  await setPad(page, {buttons: {7: 1}});  // the right trigger
  await log.waitFor(/log: (Terrain|LION)/, {from});
  await setPad(page, {buttons: {7: 0}});
  await h.nextFrames(page, 3);

  await setPad(page, {buttons: {9: 1}});  // Start
  await h.nextFrames(page, 3);
  await setPad(page, {buttons: {9: 0}});
  await h.nextFrames(page, 3);
  const state = await page.evaluate(() => Module.veldtState());
  assert.equal(state.time_scale, 0);
  assert.ok(state.buttons.some((b) => b.path === 'UI/PausePanel/Box/Resume' && b.reachable));
  assert.deepEqual(log.lines.filter((l) => l.startsWith('pageerror')), []);
  await context.close();
});
