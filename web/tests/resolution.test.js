// The drawing buffer's scale follows the frame rate (js/resolution.js), fed fixed frame times:
// it holds at full rate, steps down while frames are slow (never under one pixel per CSS
// pixel), comes back up after a calm stretch, and a raise the frames do not hold is undone and
// tried again only after twice the wait.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';
import vm from 'node:vm';

// The page's script as the page runs it (a plain script, not a module).
const script = readFileSync(new URL('../js/resolution.js', import.meta.url), 'utf8');
const DynamicResolution = vm.runInNewContext(`${script}\nDynamicResolution;`);

// Feeds `seconds` of frames of `ms` each; returns the scales seen after each frame.
function play(resolution, ms, seconds) {
  const scales = [];
  for (let t = 0; t < seconds * 1000; t += ms) scales.push(resolution.frame(ms));
  return scales;
}

test('full-rate frames keep the highest scale', () => {
  const resolution = new DynamicResolution(1.5);
  assert.ok(play(resolution, 16.7, 10).every((scale) => scale === 1.5));
});

test('slow frames step the scale down to one pixel per CSS pixel, no lower', () => {
  const resolution = new DynamicResolution(1.5);
  const scales = play(resolution, 25, 5);
  assert.ok(scales.every((scale, i) => i === 0 || scale <= scales[i - 1]), 'only down');
  assert.ok(scales.includes(1.5 * 0.85), 'a step at a time');
  assert.equal(scales.at(-1), 1);
  // A screen of one device pixel per CSS pixel has nothing lower to go to.
  const plain = new DynamicResolution(1);
  assert.equal(play(plain, 25, 5).at(-1), 1);
});

test('a calm stretch raises the scale again; a raise that is not held waits twice as long', () => {
  const resolution = new DynamicResolution(1.5);
  play(resolution, 25, 1);
  const low = resolution.scale;
  assert.ok(low < 1.5);
  // Under the wait at full rate nothing changes; past it, one step up.
  assert.equal(play(resolution, 16.7, 2.5).at(-1), low);
  assert.ok(play(resolution, 16.7, 1).at(-1) > low);
  // The frames slow down at the raised scale: back down, and the next raise takes 6 s, not 3.
  play(resolution, 25, 0.4);
  assert.equal(resolution.scale, low);
  assert.equal(play(resolution, 16.7, 5).at(-1), low);
  assert.ok(play(resolution, 16.7, 1.5).at(-1) > low);
});

test('a long gap between frames (a hidden page, a load) is not taken for slowness', () => {
  const resolution = new DynamicResolution(1.5);
  for (let i = 0; i < 100; ++i) resolution.frame(i % 10 ? 16.7 : 2000);
  assert.equal(resolution.scale, 1.5);
});

test('a screen moved to a lower device pixel ratio lowers the highest scale at once', () => {
  const resolution = new DynamicResolution(1.5);
  resolution.limit(1.25);
  assert.equal(resolution.scale, 1.25);
  assert.ok(play(resolution, 16.7, 10).every((scale) => scale === 1.25));
});
