// Replays in the page: attempts the desktop build records play in the page with the desktop's
// digests, "Watch replay" on both panels with its controls, and an attempt the page saves
// verifies in the desktop build. The desktop build (VELDT_NATIVE, default build/veldt) records
// the attempts here, so no recording is kept that could go stale.
import assert from 'node:assert/strict';
import {execFileSync, spawnSync} from 'node:child_process';
import {existsSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import * as h from './lib/harness.js';

const env = h.sharedBrowser(before, after);
const native = process.env.VELDT_NATIVE || path.join(h.root, 'build/veldt');
const scratch = mkdtempSync(path.join(os.tmpdir(), 'veldt-replays-'));
after(() => rmSync(scratch, {recursive: true, force: true}));

// Plays `file` in the desktop build: its exit code, its words and its report.
function nativeReplay(file) {
  const report = path.join(scratch, `${path.basename(file)}.json`);
  const run = spawnSync(native, ['replay', file, '--report', report], {encoding: 'utf8'});
  return {code: run.status, said: run.stdout + run.stderr,
          report: existsSync(report) ? JSON.parse(readFileSync(report, 'utf8')) : null};
}

// The bot's attempts, recorded by the desktop build: two wins (missions 1 and 4) and two
// losses holding fire (missions 6 and 10), with the digests the desktop build plays them to.
function recordBotAttempts() {
  assert.ok(existsSync(native), `no desktop build at ${native} (set VELDT_NATIVE)`);
  const wins = path.join(scratch, 'wins');
  const losses = path.join(scratch, 'losses');
  const bot = (folder, extra) => execFileSync(native, ['--headless', '--autoplay', ...extra,
                                                       '--replays', folder], {stdio: 'ignore'});
  bot(wins, ['--missions', '1-4']);
  bot(losses, ['--hold-fire', '--missions', '6-10']);
  const files = [path.join(wins, 'best-LionMission1.veldtreplay'),
                 path.join(wins, 'best-level4gameplay.veldtreplay'),
                 path.join(losses, 'attempt-00000001.veldtreplay'),
                 path.join(losses, 'attempt-00000005.veldtreplay')];
  return files.map((file) => {
    const played = nativeReplay(file);
    assert.equal(played.code, 0, played.said);
    return {file, scene: played.report.scene, outcome: played.report.outcome,
            digest: BigInt('0x' + played.report.digest)};
  });
}

// Taps control `index` of the watch bar (app/watch_view.cpp: pause, 0.25x, 1x, 4x, next shot,
// back; finger-sized squares along the bottom).
async function tapBar(page, index) {
  const g = await h.canvasGeometry(page);
  const size = Math.max(56, g.height * 0.11);
  const gap = size * 0.2;
  const wide = size * 1.8;
  const left = (g.width - (6 * wide + 5 * gap)) / 2;
  await h.tapCanvas(page, left + index * (wide + gap) + wide / 2, g.height - gap - size / 2);
  await h.nextFrames(page, 2);
}

// The page's verdict on a replay file it opened: "veldt: replay SCENE: OUTCOME after N frames,
// digest HEX, as recorded|diverged".
function verdict(line) {
  const m = /^veldt: replay (\S+): (\w+) after (\d+) frames, digest ([0-9a-f]+), (.+)$/.exec(line);
  assert.ok(m, line);
  return {scene: m[1], outcome: m[2], frames: Number(m[3]), digest: BigInt('0x' + m[4]),
          said: m[5]};
}

const watchState = (page) => page.evaluate(() => Module.veldtState().watch || null);

// Taps the button whose object path ends with `name` (its rect is in drawing-buffer pixels
// from the top left, as tapCanvas takes them); it must be uncovered unless `covered` may be.
async function tapButtonNamed(page, name, {covered = false} = {}) {
  const state = await page.evaluate(() => Module.veldtState());
  const button = state.buttons.find((b) => b.path.endsWith(name));
  assert.ok(button, `no button ${name} among ${state.buttons.map((b) => b.path).join(', ')}`);
  assert.ok(covered || button.reachable, `${name} is covered`);
  const [x, y, w, ht] = button.rect;
  await h.tapCanvas(page, x + w / 2, y + ht / 2);
}

test('four of the bot\'s attempts recorded on the desktop play in the page with the desktop\'s digests', async () => {
  const attempts = recordBotAttempts();
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'),
                                                h.desktop);
  await log.waitFor('veldt: scene Menu');
  await h.nextFrames(page, 3);
  assert.equal(await page.isVisible('#replay-open'), true, 'the menu offers no "Open replay"');
  for (const attempt of attempts) {
    const from = log.lines.length;
    await page.setInputFiles('#replay-file', attempt.file);
    const played = verdict(await log.waitFor('veldt: replay ', {from, timeout: 60000}));
    assert.equal(played.said, 'as recorded', path.basename(attempt.file));
    assert.equal(played.scene, attempt.scene);
    assert.equal(played.outcome, attempt.outcome);
    assert.equal(played.digest, attempt.digest, `${attempt.scene}: the page's digest`);
    // It plays in the page; N jumps to just before a shot; Esc leads back to the menu.
    await log.waitFor('veldt: watching on', {from});
    await h.nextFrames(page, 20);
    const watching = await watchState(page);
    assert.ok(watching.frame > 0, JSON.stringify(watching));
    if (attempt.outcome === 'won') {
      // Paused, so the frame shown stays where the jump puts it.
      await page.keyboard.press('Space');
      await h.nextFrames(page, 1);
      const before = await watchState(page);
      assert.ok(before.paused && before.shots.length >= 1, JSON.stringify(before));
      const target = before.shots.find((shot) => shot - 45 > before.frame) ?? before.shots[0];
      await page.keyboard.press('KeyN');
      await h.nextFrames(page, 1);
      assert.equal((await watchState(page)).frame, Math.max(0, target - 45));
      await h.saveScreenshot(page, `replay-opened-${attempt.scene}-shot-1280x720`);
    }
    await page.keyboard.press('Escape');
    await log.waitFor('veldt: watching off', {from});
  }
  await context.close();
});

test('files that are no replay, or more than one can hold, are refused with their reason, and the game plays on', async () => {
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'),
                                                h.desktop);
  await log.waitFor('veldt: scene Menu');
  const cases = [
    {name: 'notes.veldtreplay', buffer: Buffer.from('not a replay at all'), reason: /not a replay/},
    // Read no further than a replay can hold: the page hands over 4 MB and a byte.
    {name: 'huge.veldtreplay', buffer: Buffer.alloc(40 << 20, 'VRPL'),
     reason: /larger than a replay can be/},
  ];
  for (const {name, buffer, reason} of cases) {
    const from = log.lines.length;
    await page.setInputFiles('#replay-file', {name, mimeType: 'application/octet-stream', buffer});
    assert.match(await log.waitFor('veldt: replay refused: ', {from}), reason, name);
    await h.nextFrames(page, 5);
    assert.equal(await watchState(page), null);
    assert.equal((await page.evaluate(() => Module.veldtState())).scene, 'Menu');
  }
  await context.close();
});

// Watch replay from a panel at 844x390: the bar's controls by taps and keys, a screenshot
// of the panel and of the replay, and back to the panel. Resolves with the page, still
// watching none.
async function watchFromPanel(stage, panel) {
  const opened = await h.openPage(env.browser, env.server.url(`index.html?stage=${stage}`),
                                  h.phoneSideways);
  const {page, log} = opened;
  await log.waitFor('veldt: staged', {timeout: 60000});
  await h.nextFrames(page, 10);
  await h.saveScreenshot(page, `watch-replay-${panel}-panel-844x390`);
  let from = log.lines.length;
  await tapButtonNamed(page, 'WatchReplay');
  await log.waitFor('veldt: watching on', {from});
  await h.nextFrames(page, 30);
  const started = await watchState(page);
  assert.ok(started.frame > 0 && started.frames > started.frame, JSON.stringify(started));
  assert.equal(await page.isVisible('#replay-save'), true);
  // Keys: 4x, then paused: the frame holds.
  await page.keyboard.press('Digit3');
  await h.nextFrames(page, 2);
  assert.equal((await watchState(page)).speed, 4);
  await page.keyboard.press('Space');
  await h.nextFrames(page, 2);
  const paused = await watchState(page);
  assert.equal(paused.paused, true);
  await h.nextFrames(page, 10);
  assert.equal((await watchState(page)).frame, paused.frame);
  await h.saveScreenshot(page, `watch-replay-${panel}-844x390`);
  return opened;
}

async function leaveWatch(page, log) {
  const from = log.lines.length;
  await page.keyboard.press('Escape');
  await log.waitFor('veldt: watching off', {from});
  await h.nextFrames(page, 5);
}

test('Watch replay on the fail panel plays the attempt, and the page saves it as a file the desktop build verifies', async () => {
  const {page, log, context} = await watchFromPanel('stage_mission1_lost', 'fail');
  const downloaded = page.waitForEvent('download');
  await page.click('#replay-save');
  const download = await downloaded;
  assert.match(download.suggestedFilename(), /^veldt-LionMission1-lost\.veldtreplay$/);
  const file = path.join(scratch, 'from-the-page.veldtreplay');
  await download.saveAs(file);
  const played = nativeReplay(file);
  assert.equal(played.code, 0, played.said);
  assert.equal(played.report.outcome, 'lost');
  await leaveWatch(page, log);
  // Back on the fail panel, which still offers the replay.
  await tapButtonNamed(page, 'WatchReplay');
  await log.waitFor('veldt: watching on', {from: log.lines.length - 1});
  await context.close();
});

test('an attempt played in the page by touch, to its panel, verifies in the desktop build', async () => {
  const {page, log, context} = await h.openPage(
      env.browser, env.server.url('index.html?stage=stage_mission1_late'), h.phoneSideways);
  await log.waitFor('veldt: staged', {timeout: 60000});
  await h.nextFrames(page, 5);
  // A finger turns the view over the aim area and another fires, at the page's own frame times.
  const g = await h.canvasGeometry(page);
  await h.dragCanvas(page, [g.width * 0.4, g.height * 0.5], [g.width * 0.5, g.height * 0.55]);
  await h.saveScreenshot(page, 'replay-touch-attempt-844x390');
  // (A first-time hint may lie over the fire button; the taps go where a finger's would.)
  await tapButtonNamed(page, 'Fire', {covered: true});
  await h.nextFrames(page, 5);
  await tapButtonNamed(page, 'Fire', {covered: true});
  // On until a panel offers the replay (the mission is lost, or won by luck).
  for (let i = 0; i < 200; i++) {
    const state = await page.evaluate(() => Module.veldtState());
    if (state.buttons.some((b) => b.path.endsWith('WatchReplay'))) break;
    await h.nextFrames(page, 10);
  }
  let from = log.lines.length;
  await tapButtonNamed(page, 'WatchReplay');
  await log.waitFor('veldt: watching on', {from});
  const downloaded = page.waitForEvent('download');
  await page.click('#replay-save');
  const file = path.join(scratch, 'touched-in-the-page.veldtreplay');
  await (await downloaded).saveAs(file);
  const played = nativeReplay(file);
  assert.equal(played.code, 0, played.said);
  assert.ok(played.report.frames > 22 * 60, JSON.stringify(played.report));
  await context.close();
});

test('Watch replay on the success panel answers the bar\'s taps: 0.25x, 1x, pause, back', async () => {
  const {page, log, context} = await watchFromPanel('stage_mission1_won', 'success');
  await tapBar(page, 1);
  assert.equal((await watchState(page)).speed, 0.25);
  await tapBar(page, 2);
  assert.equal((await watchState(page)).speed, 1);
  await tapBar(page, 0);  // paused by the keys before: on again
  assert.equal((await watchState(page)).paused, false);
  const from = log.lines.length;
  await tapBar(page, 5);
  await log.waitFor('veldt: watching off', {from});
  await h.nextFrames(page, 3);
  assert.equal(await watchState(page), null);
  assert.equal(await page.isVisible('#replay-save'), false);
  // The waiting game saw none of those taps: its panel is still up.
  const state = await page.evaluate(() => Module.veldtState());
  assert.ok(state.buttons.some((b) => b.path.endsWith('WatchReplay')), 'the panel is gone');
  await context.close();
});
