// The settings a player expects, on the page: each changes what it says (the volume measured at
// the sound output, the inverted aim turning the view the other way, the left-handed fire
// button firing) and is there again after a reload.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import * as h from './lib/harness.js';

const env = h.sharedBrowser(before, after);

// Places of the settings page (content/scenes/Menu.json), in UI units from the middle.
const settings = {
  open: [0, -125],             // the title page's Settings button
  effectsTrack: [-300, -100],  // the effects slider's left and right ends, at y 50
  invertAim: [290, 150],
  leftHanded: [290, 50],
};

async function uiPoint(page, [x, y]) {
  const g = await h.canvasGeometry(page);
  const unit = h.uiUnit(g);
  return [g.width / 2 + x * unit, g.height / 2 - y * unit];
}

const state = (page) => page.evaluate(() => Module.veldtState());

// The loudest sample the game's sound output gives while `act` runs and for a moment after,
// taken between the sound library's master gain and the speakers (on the audio thread, so a
// busy page misses none).
async function loudestDuring(page, act) {
  await page.evaluate(async () => {
    const ctx = Object.values(AL.contexts)[0];
    if (!window.veldtPeakLoaded) {
      const code = `class Peak extends AudioWorkletProcessor {
        constructor() { super(); this.peak = 0;
          this.port.onmessage = () => { this.port.postMessage(this.peak); this.peak = 0; }; }
        process(inputs) {
          for (const input of inputs) for (const channel of input)
            for (const v of channel) this.peak = Math.max(this.peak, Math.abs(v));
          return true;
        }
      }
      registerProcessor('veldt-peak', Peak);`;
      await ctx.audioCtx.audioWorklet.addModule(
          URL.createObjectURL(new Blob([code], {type: 'application/javascript'})));
      window.veldtPeak = new AudioWorkletNode(ctx.audioCtx, 'veldt-peak');
      ctx.gain.connect(window.veldtPeak);
      window.veldtPeak.connect(ctx.audioCtx.destination);
      window.veldtPeakLoaded = true;
    }
    await new Promise((resolve) => {  // start from silence
      window.veldtPeak.port.onmessage = resolve;
      window.veldtPeak.port.postMessage('read');
    });
  });
  await act();
  await page.waitForTimeout(600);  // the click's sound plays out in real time
  return page.evaluate(() => new Promise((resolve) => {
    window.veldtPeak.port.onmessage = (event) => resolve(event.data);
    window.veldtPeak.port.postMessage('read');
  }));
}

// The row of the horizon (sky above, ground below) down the column at `x` (a fraction of the
// width), in CSS pixels from the top.
function horizonRow(image, x = 0.3) {
  const column = Math.round(image.width * x);
  for (let y = 0; y < image.height; y++) {
    const i = (y * image.width + column) * 4;
    if (image.rgba[i] > image.rgba[i + 2] + 30) return y;
  }
  return image.height;
}

// How far the horizon moves for a finger drawn 40 CSS px up the aim area at `x` (a fraction
// of the width), in mission 1.
async function horizonMoveForADragUp(page, x) {
  const g = await h.canvasGeometry(page);
  const before = horizonRow(await h.canvasImage(page));
  const drag = 40 * g.width / g.cssWidth;
  const at = [g.width * x, g.height * 0.5];
  await h.dragCanvas(page, at, [at[0], at[1] - drag]);
  await h.nextFrames(page, 40);
  return horizonRow(await h.canvasImage(page)) - before;
}

let usualMove = 0;

test('a drag up the aim area lifts the view as set out of the box', async () => {
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'),
                                                h.phoneSideways);
  await log.waitFor('veldt: scene Menu');
  await h.nextFrames(page, 3);
  await h.tapToMission1(page, log);
  await h.nextFrames(page, 60);
  usualMove = await horizonMoveForADragUp(page, 0.85);
  console.log(`aim: a 40 px drag up moved the horizon ${usualMove} px`);
  assert.ok(Math.abs(usualMove) >= 5, `the horizon moved ${usualMove} px`);
  await context.close();
});

test('the settings change what they say and survive a reload', async () => {
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'),
                                                h.phoneSideways);
  await log.waitFor('veldt: scene Menu');
  await h.nextFrames(page, 3);
  await h.tapButton(page, 'closeUnlock');
  await h.tapUi(page, ...settings.open);
  await h.nextFrames(page, 5);
  await h.saveScreenshot(page, 'settings-844x390');

  // Each switch clicks as it flips: two clicks are measured at full effects volume (the switch
  // flipped there and back), then two at 20 %.
  const flip = (...places) => async () => {
    for (const where of places) {
      await h.tapUi(page, ...where);
      await h.nextFrames(page, 3);
      await page.waitForTimeout(300);
    }
  };
  // The music (the menu's ambience bed) heard, then down to nothing, so the clicks are heard
  // alone.
  const [left, right] = settings.effectsTrack;
  const bed = await loudestDuring(page, async () => {});
  await h.dragCanvas(page, await uiPoint(page, [right - 10, -50]), await uiPoint(page, [left - 40, -50]));
  await h.nextFrames(page, 3);
  const hush = await loudestDuring(page, async () => {});
  console.log(`volume: the ambience peaks at ${bed.toFixed(3)} at 100 %, ${hush.toFixed(3)} at 0 %`);
  assert.ok(bed > 0.005 && hush < 0.05 * bed, `the music slider left the ambience at ${hush} of ${bed}`);
  const full = await loudestDuring(page, flip(settings.invertAim, settings.invertAim));
  const from = await uiPoint(page, [right - 10, 50]);
  const to = await uiPoint(page, [left + 0.2 * (right - left), 50]);
  await h.dragCanvas(page, from, to);
  await h.nextFrames(page, 3);
  const quiet = await loudestDuring(page, flip(settings.invertAim, settings.leftHanded));
  console.log(`volume: the click peaks at ${full.toFixed(3)} at 100 %, ${quiet.toFixed(3)} at 20 %`);
  assert.ok(full > 0.01, `no click heard (${full})`);
  assert.ok(quiet > 0.15 * full && quiet < 0.25 * full, `${quiet} at 20 % of ${full}`);
  await h.saveScreenshot(page, 'settings-changed-844x390');
  await page.evaluate(() => Module.veldtPersist.whenIdle());

  let at = log.lines.length;
  await page.reload();
  await log.waitFor('veldt: scene Menu', {from: at});
  const prefs = (await state(page)).prefs;
  assert.equal(prefs.effects_volume, 20);
  assert.equal(prefs.invert_aim, 1);
  assert.equal(prefs.left_handed, 1);
  assert.equal(prefs.music_volume, 0);

  await h.nextFrames(page, 3);
  await h.tapToMission1(page, log);
  await h.nextFrames(page, 60);
  await h.saveScreenshot(page, 'mission1-left-handed-844x390');
  // The left-handed layout: fire and scope on the left, and the aim area with them.
  const g = await h.canvasGeometry(page);
  const fire = (await state(page)).buttons.find((b) => b.path === 'Player/HUD/Fire');
  assert.ok(fire.rect[0] + fire.rect[2] < g.width / 2, JSON.stringify(fire));
  const inverted = await horizonMoveForADragUp(page, 0.15);
  console.log(`aim: inverted, a 40 px drag up moved the horizon ${inverted} px`);
  assert.ok(Math.sign(inverted) === -Math.sign(usualMove) && Math.abs(inverted) >= 5,
            `inverted ${inverted}, usual ${usualMove}`);
  at = log.lines.length;
  const unit = h.uiUnit(g);
  await h.tapCanvas(page, 150 * unit, g.height - 150 * unit);  // the fire button, bottom left
  await log.waitFor('log: Terrain', {from: at});
  assert.deepEqual(log.lines.filter((l) => l.startsWith('pageerror')), []);
  await context.close();
});
