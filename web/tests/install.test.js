// A game a player keeps: the page installs (a manifest with our icons and a service worker),
// plays with the network cut once it has been visited, and a new build takes over only at the
// menu, all of it at once.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {appendFileSync, cpSync, mkdtempSync, rmSync} from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import * as h from './lib/harness.js';

const env = h.sharedBrowser(before, after);

// The page's worker once it runs the page, and the game's caches.
async function installed(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith('veldt-')));
}

test('the page installs, and a second load with the network cut plays mission 1', async () => {
  const {page, log, context} = await h.openPage(env.browser, env.server.url('index.html'),
                                                h.phoneSideways);
  await log.waitFor('veldt: scene Menu');
  assert.equal((await installed(page)).length, 1);
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    const body = await (await fetch(link.href)).json();
    const icons = [];
    for (const icon of body.icons) {
      const image = new Image();
      image.src = new URL(icon.src, link.href).href;
      await image.decode();
      icons.push([icon.sizes, `${image.naturalWidth}x${image.naturalHeight}`]);
    }
    return {...body, icons};
  });
  assert.equal(manifest.name, 'Veldt');
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'landscape');
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  assert.deepEqual(manifest.icons, [['192x192', '192x192'], ['512x512', '512x512']]);

  await context.setOffline(true);
  let from = log.lines.length;
  await page.reload();
  await log.waitFor('veldt: scene Menu', {from});
  await h.nextFrames(page, 3);
  await h.tapToMission1(page, log);
  await h.nextFrames(page, 30);
  from = log.lines.length;
  const g = await h.canvasGeometry(page);
  const unit = h.uiUnit(g);
  await h.tapCanvas(page, g.width - 150 * unit, g.height - 150 * unit);  // the fire button
  await log.waitFor('log: Terrain', {from});
  await h.saveScreenshot(page, 'offline-mission1-844x390');
  assert.deepEqual(log.lines.filter((l) => l.startsWith('pageerror')), []);
  await context.close();
});

test('a new build takes over once, at the menu, with every file of the new build', async () => {
  // A copy of the build to change, served on its own.
  const folder = mkdtempSync(path.join(os.tmpdir(), 'veldt-build-'));
  cpSync(h.webOut, folder, {recursive: true, filter: (src) => !src.includes('artifacts')});
  const server = await h.serve(folder);
  try {
    const {page, log, context} = await h.openPage(env.browser, server.url('index.html'),
                                                  h.phoneSideways);
    await log.waitFor('veldt: scene Menu');
    const [first] = await installed(page);

    appendFileSync(path.join(folder, 'page.js'), '\n// the next build\n');
    execFileSync(path.join(h.root, 'web/make-worker'), [folder]);
    let from = log.lines.length;
    await page.reload();
    await log.waitFor('veldt-page: a new version is in, loading it at the menu', {from});
    from = log.lines.length;
    await log.waitFor('veldt: scene Menu', {from});
    const caches = await installed(page);
    assert.equal(caches.length, 1, caches.join());
    assert.notEqual(caches[0], first);
    const script = await page.evaluate(async () => (await fetch('page.js')).text());
    assert.ok(script.includes('// the next build'), 'the page runs on the new build');
    // Once in, it stays: the next load switches no more.
    from = log.lines.length;
    await page.reload();
    await log.waitFor('veldt: scene Menu', {from});
    await h.nextFrames(page, 30);
    assert.equal(log.lines.slice(from).some((l) => l.includes('a new version is in')), false);
    await context.close();
  } finally {
    await server.close();
    rmSync(folder, {recursive: true, force: true});
  }
});
