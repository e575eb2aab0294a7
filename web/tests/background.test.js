// A game a player leaves and comes back to: a page hidden (another app in front) or a window
// that lost focus pauses the mission as its pause button does, and no game time passes.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import * as h from './lib/harness.js';

const env = h.sharedBrowser(before, after);

// The page as a browser shows it when another tab or app is in front; frames keep coming here,
// which the game must ignore as well.
function setHidden(page, hidden) {
  return page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', {value, configurable: true});
    Object.defineProperty(document, 'visibilityState',
                          {value: value ? 'hidden' : 'visible', configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

const shownButtons = (state) => state.buttons.filter((b) => b.reachable).map((b) => b.path);

test('hiding the page mid-mission stops the countdown and shows the pause panel on return',
     async () => {
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'),
                                                h.phoneSideways);
  await log.waitFor('veldt: scene Menu');
  await h.nextFrames(page, 3);
  await h.tapToMission1(page, log);
  await h.nextFrames(page, 30);
  const playing = await page.evaluate(() => Module.veldtState());
  assert.equal(playing.time_scale, 1);
  assert.ok(shownButtons(playing).includes('UI/PauseButton'), shownButtons(playing).join());

  await setHidden(page, true);
  const hidden = await page.evaluate(() => Module.veldtState());
  await h.nextFrames(page, 120);  // two seconds of frames the game must not count
  const later = await page.evaluate(() => Module.veldtState());
  assert.equal(later.game.time, hidden.game.time);
  assert.equal(later.time_scale, 0);
  await setHidden(page, false);
  await h.nextFrames(page, 10);
  const back = await page.evaluate(() => Module.veldtState());
  assert.equal(back.game.time, hidden.game.time);
  assert.ok(shownButtons(back).includes('UI/PausePanel/Box/Resume'), shownButtons(back).join());
  await h.saveScreenshot(page, 'mission1-back-844x390');

  // A window that loses its focus pauses the same way, once the mission runs again.
  await h.tapUi(page, 0, 70);  // the panel's Resume
  await h.nextFrames(page, 5);
  assert.equal((await page.evaluate(() => Module.veldtState())).time_scale, 1);
  await page.evaluate(() => window.dispatchEvent(new Event('blur')));
  assert.equal((await page.evaluate(() => Module.veldtState())).time_scale, 0);
  await page.evaluate(() => window.dispatchEvent(new Event('focus')));
  await h.nextFrames(page, 5);
  assert.ok(shownButtons(await page.evaluate(() => Module.veldtState()))
      .includes('UI/PausePanel/Box/Resume'));
  assert.deepEqual(log.lines.filter((l) => l.startsWith('pageerror')), []);
  await context.close();
});
