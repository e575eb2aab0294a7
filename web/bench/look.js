// The page's frame rate where the look costs most, as a phone held sideways (844x390) with its
// CPU slowed four times: mission 1 and mission 12 (lions charging until the first crosses the
// line) on the picture quality given, "high" or "low" (set on the settings page by taps, as a
// player would). Prints one JSON line: frames per second over 2-second windows.
//   node bench/look.js [high|low]          (VELDT_WEB_OUT names the served build)
import * as h from '../tests/lib/harness.js';

const quality = process.argv[2] || 'low';
// In tapUi's units (content/scenes/Menu.json): the title's buttons and the settings page's.
const buttons = {
  play: [0, 90],
  settings: [-190, -125],
  qualityButton: [160, 110],  // High and Low share the place; a tap stores the other
  closeSettings: [0, -190],
};

async function tap(tab, name) {
  await h.tapUi(tab, ...buttons[name]);
  await h.nextFrames(tab, 3);
}

const server = await h.serve();
const browser = await h.launch();
try {
  const context = await browser.newContext(h.phoneSideways);
  const tab = await context.newPage();
  const log = new h.ConsoleLog(tab);
  await tab.goto(server.url('index.html'));
  await log.waitFor('veldt: scene Menu', {timeout: 30000});
  await h.nextFrames(tab, 3);
  // Every mission open, then the picture chosen, both kept in the page's store.
  await h.tapButton(tab, 'unlockAll');
  await log.waitFor('log: host: video paid', {timeout: 20000});
  await tab.locator('#video').waitFor({state: 'hidden'});
  await h.tapButton(tab, 'closeUnlock');
  // A first start chooses the picture from its first frames; one tap changes it.
  const chosen = await log.waitFor(/log: quality: (High|Low)/);
  await tap(tab, 'settings');
  if (!chosen.includes(quality === 'low' ? 'Low' : 'High')) await tap(tab, 'qualityButton');
  await h.saveScreenshot(tab, `look-settings-${quality}`);
  await tap(tab, 'closeSettings');
  await tab.evaluate(() => Module.veldtPersist.whenIdle());

  const cdp = await context.newCDPSession(tab);
  const result = {quality, throttling: 4};
  for (const mission of [1, 12]) {
    await tab.goto(server.url('index.html'));
    await log.waitFor('veldt: scene Menu', {timeout: 30000});
    await h.nextFrames(tab, 3);
    await h.playFromTitle(tab, log, mission);
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
    const windows = [];
    for (let i = 0; i < 12; ++i) windows.push(await h.framesPerSecond(tab, 2000));
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
    await h.saveScreenshot(tab, `look-mission${mission}-${quality}-844x390`);
    result[`mission${mission}_fps`] = windows;
  }
  console.log(JSON.stringify(result));
} finally {
  await browser.close();
  await server.close();
}
