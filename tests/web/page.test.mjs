// The page in headless Chromium at a phone's size, played by touch: a level won by a flick and
// kept when the tab is closed at once, two tabs on one store that lose nothing, offline play,
// a turned phone and a browser without WebGL 2.
//
//   node --test tests/web/        (after the web preset is built)
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { PHONE, serve, launch, state, until, restingButton, tap, flick } from './browser.mjs';

let server;
let browser;

before(async () => {
  server = await serve();
  browser = await launch();
});

after(async () => {
  await browser?.close();
  server?.stop();
});

const PLAY = 'Screens/MainMenu/Play';
const ALPHA = 'Screens/Chapters/List/Alpha';
const LEVEL_1 = 'Screens/Levels/Grid/Row1/Level1';

async function openGame(context) {
  const page = await context.newPage();
  page.on('pageerror', (error) => console.error('page error:', error));
  await page.goto(server.url);
  await until(page, 'the main menu', (s) => s.page === 'Mainmenu');
  return page;
}

// The first level of the first chapter, won with one straight pull towards the player. At the
// phone's 780 x 1688 pixels, pulls of 160 to 180 pixels win it (tried with the native game,
// `--size 780x1688`): the middle of that range leaves room for the browser's touch timing.
const PULL = 170;
async function winFirstLevel(page) {
  await tap(page, PLAY);
  await tap(page, ALPHA);
  await tap(page, LEVEL_1);
  const playing = await until(page, 'the level', (s) => s.page === 'Play' && s.pieces.length > 0);
  assert.equal(playing.chapter, 'Alpha');
  assert.equal(playing.levelIndex, 0);
  await page.waitForTimeout(1000);  // the carrom settles on the board before it can be flicked
  await flick(page, [390, 844], [390, 844 - PULL], 8);
  return until(page, 'the win', (s) => s.outcome === 'won', 30000);
}

test('a level won by touch at a phone size is kept when the tab is closed right after', async () => {
  const context = await browser.newContext(PHONE);
  const page = await openGame(context);

  // The canvas fills the viewport at the pixel ratio, capped at 2, and the game lays out for it.
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight };
  });
  assert.deepEqual(canvas, { width: 780, height: 1688, cssWidth: 390, cssHeight: 844 });
  const [x, y, w, h] = (await restingButton(page, PLAY)).rect;
  assert.ok(x >= 0 && y >= 0 && x + w <= 780 && y + h <= 1688, `PLAY lies outside the screen: ${[x, y, w, h]}`);

  const won = await winFirstLevel(page);
  assert.ok(won.stars >= 1);
  assert.ok(won.progress.Alpha.levels[0].stars >= 1);
  await page.close();  // at once: no waiting for the save to be copied

  const again = await until(await openGame(context), 'the main menu in a new tab', (s) => s.page === 'Mainmenu');
  assert.equal(again.progress.Alpha.levels[0].stars, won.progress.Alpha.levels[0].stars);
  assert.equal(again.progress.Alpha.levels[1].locked, false, 'the next level did not stay open');
  await context.close();
});

test('a second tab waits for the first, which stops saving when the second takes over', async () => {
  const context = await browser.newContext(PHONE);
  const first = await openGame(context);
  const won = await winFirstLevel(first);
  await first.evaluate(() => window.flickboard.store.settled());

  const second = await context.newPage();
  await second.goto(server.url);
  const ask = second.locator('#action');
  await ask.waitFor({ state: 'visible' });
  assert.match(await second.locator('#message').textContent(), /open in another tab/);
  assert.equal(await state(second), null, 'the second tab started a game on a store in use');

  await ask.tap();
  const taken = await until(second, 'the main menu in the second tab', (s) => s.page === 'Mainmenu');
  assert.equal(taken.progress.Alpha.levels[0].stars, won.progress.Alpha.levels[0].stars);

  // The first tab has stopped: its frames no longer advance, and it says why.
  const stopped = await first.evaluate(() => ({ closed: window.flickboard.store.closed, frames: window.flickboard.frames }));
  assert.equal(stopped.closed, true);
  await first.waitForTimeout(300);
  assert.equal(await first.evaluate(() => window.flickboard.frames), stopped.frames);
  assert.match(await first.locator('#message').textContent(), /open in another tab/);

  // What the second tab reads is what is kept: a reload of it finds the same progress.
  await second.reload();
  const kept = await until(second, 'the main menu after the reload', (s) => s.page === 'Mainmenu');
  assert.equal(kept.progress.Alpha.levels[0].stars, won.progress.Alpha.levels[0].stars);
  await context.close();
});

test('a repeat visit plays with the network off', async () => {
  const context = await browser.newContext(PHONE);
  const page = await openGame(context);
  // The service worker keeps the page's files once it runs the page.
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const cache = await caches.open('flickboard');
    const wanted = ['flickboard.wasm', 'flickboard.data', 'flickboard.js', 'index.html'];
    for (;;) {
      const kept = await Promise.all(wanted.map((name) => cache.match(name)));
      if (kept.every(Boolean)) return;
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  });
  await context.setOffline(true);
  await page.reload();
  const offline = await until(page, 'the main menu offline', (s) => s.page === 'Mainmenu');
  assert.equal(offline.outcome, 'none');
  await context.close();
});

test('the game lays out again when the phone is turned', async () => {
  const context = await browser.newContext(PHONE);
  const page = await openGame(context);
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForFunction(() => document.getElementById('canvas').width === 1688);
  assert.equal(await page.evaluate(() => document.getElementById('canvas').height), 780);
  // PLAY is centred across the turned screen, as it was across the upright one (390 of 780).
  const [x, y, w, h] = (await restingButton(page, PLAY)).rect;
  assert.ok(x >= 0 && y >= 0 && x + w <= 1688 && y + h <= 780, `PLAY lies outside the turned screen: ${[x, y, w, h]}`);
  assert.ok(Math.abs(x + w / 2 - 844) < 2, `PLAY is not centred on the turned screen: ${[x, y, w, h]}`);
  await context.close();
});

test('without WebGL 2 the page says so instead of staying blank', async () => {
  const context = await browser.newContext(PHONE);
  await context.addInitScript(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
      return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
    };
  });
  const page = await context.newPage();
  await page.goto(server.url);
  assert.match(await page.locator('#message').textContent(), /needs WebGL 2/);
  assert.equal(await page.locator('#overlay').isVisible(), true);
  assert.equal(await page.evaluate(() => document.querySelector('script[src="flickboard.js"]')), null);
  await context.close();
});
