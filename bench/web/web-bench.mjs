// The WebAssembly build's figures, side by side with the native build's:
//  - replay speed: the same headless replay in the native build and in the node build, frames
//    per second each, start-up subtracted, and whether their state dumps agree;
//  - download: the page's files, raw and compressed as scripts/serve-web serves them;
//  - page load to the main menu's first frame, in headless Chromium at a phone's size, cold.
//
//   node bench/web/web-bench.mjs      (after scripts/build-web and the release build)
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import { PHONE, ROOT, serve, launch, until, nextFrame, restingButton, toPage } from '../../tests/web/browser.mjs';

const NATIVE = [path.join(ROOT, 'build/release/src/app/flickboard')];
const WEB = ['node', '--no-experimental-fetch', path.join(ROOT, 'build/web/src/app/flickboard-node.js')];
// Long enough for node's optimising compiler to have taken over the WebAssembly code (it runs
// a quick first compile at the start): 200 rounds measure the wasm build about 0.06x lower.
const ROUNDS = Number(process.env.BENCH_ROUNDS || 600);

// The first level won again and again: the built-in demo's winning flick, the win, REPLAY. Each
// round is 428 frames of a shot rolling across the level, its win and the pages' transitions.
const work = mkdtempSync(path.join(tmpdir(), 'web-bench-'));
const script = path.join(work, 'rounds.json');
const steps = [{ wait: 40 }];
for (let i = 0; i < ROUNDS; ++i) {
  steps.push({ drag: { from: [270, 480], to: [270, 440], frames: 8 } }, { wait: 360 },
             { press: 'Screens/Win/Replay' }, { wait: 60 });
}
writeFileSync(script, JSON.stringify({ steps }));

function run(command, args, dump) {
  const started = process.hrtime.bigint();
  execFileSync(command[0], [...command.slice(1), '--headless', '--level', 'Alpha/1', '--seed', '1',
                            '--state', dump, ...args], { cwd: ROOT, stdio: 'ignore' });
  return Number(process.hrtime.bigint() - started) / 1e9;
}

// Seconds of simulation: the best of three whole runs less the best of three start-ups.
function simulate(command, name) {
  const dump = path.join(work, `${name}.json`);
  const best = (args) => Math.min(...[0, 1, 2].map(() => run(command, args, dump)));
  const startUp = best(['--frames', '1']);
  const whole = best(['--input', script]);
  return { seconds: whole - startUp, dump: readFileSync(dump, 'utf8') };
}

const native = simulate(NATIVE, 'native');
const web = simulate(WEB, 'web');
const frames = JSON.parse(native.dump).frame;
console.log(`replay (${ROUNDS} wins of Alpha/1, ${frames} frames): native ${(frames / native.seconds).toFixed(0)} ` +
            `frames/s, wasm (node) ${(frames / web.seconds).toFixed(0)} frames/s: ` +
            `${(native.seconds / web.seconds).toFixed(2)}x native; ` +
            `state dumps ${native.dump === web.dump ? 'identical' : 'DIFFERENT'}`);
rmSync(work, { recursive: true });

const page = path.join(ROOT, 'build/web/page');
let raw = 0;
let compressed = 0;
for (const name of ['flickboard.wasm', 'flickboard.data', 'flickboard.js', 'index.html', 'game.js', 'store.js']) {
  const bytes = readFileSync(path.join(page, name));
  const gz = gzipSync(bytes, { level: 9 }).length;
  raw += statSync(path.join(page, name)).size;
  compressed += gz;
  console.log(`${name}: ${(bytes.length / 1e6).toFixed(2)} MB, ${(gz / 1e6).toFixed(2)} MB compressed`);
}
console.log(`first visit: ${(raw / 1e6).toFixed(2)} MB, ${(compressed / 1e6).toFixed(2)} MB compressed as served`);

const server = await serve();
const browser = await launch();
const loads = [];
let answers = null;

// Frames from a touch's release on PLAY (a tap answers on release) to the first frame whose
// state shows the chapters page arriving: 1 when it is answered in the next frame. Both are
// read in the page, so that the time the tap takes to reach it does not count. `heldFrames`:
// the frames the finger stays down first (0: down and up at once, as a test tool taps). A tap whose press and release both arrive before one
// frame is read over two, as every phase of a touch is seen (down in the first, up in the next).
async function framesToAnswer(tab, heldFrames) {
  const [x, y, w, h] = (await restingButton(tab, 'Screens/MainMenu/Play')).rect;
  const [px, py] = await toPage(tab, [x + w / 2, y + h / 2]);
  await tab.evaluate(() => {
    window.benchTouch = { released: null, answered: null };
    document.getElementById('canvas').addEventListener('touchend', () => {
      window.benchTouch.released = window.flickboard.frames;
      const watch = () => {
        if (window.flickboard.state().pages.includes('Chapter')) window.benchTouch.answered = window.flickboard.frames;
        else requestAnimationFrame(watch);
      };
      requestAnimationFrame(watch);
    }, { capture: true, once: true });
  });
  if (heldFrames === 0) {
    await tab.touchscreen.tap(px, py);  // down and up at once
  } else {
    const cdp = await tab.context().newCDPSession(tab);
    const touch = (type) => cdp.send('Input.dispatchTouchEvent',
                                     { type, touchPoints: type === 'touchEnd' ? [] : [{ x: px, y: py, id: 1 }] });
    await touch('touchStart');
    for (let i = 0; i < heldFrames; ++i) await nextFrame(tab);
    await touch('touchEnd');
    await cdp.detach();
  }
  const answer = await tab.waitForFunction(() => window.benchTouch.answered !== null && window.benchTouch);
  const { released, answered } = await answer.jsonValue();
  return answered - released;
}
for (let i = 0; i < 3; ++i) {
  const context = await browser.newContext(PHONE);  // a fresh context: a cold cache
  const tab = await context.newPage();
  await tab.goto(server.url);
  await until(tab, 'the main menu', (s) => s.page === 'Mainmenu');
  loads.push(await tab.evaluate(() => window.flickboard.loadedAt));
  if (i === 0) answers = { held: await framesToAnswer(tab, 3) };
  if (i === 1) answers.instant = await framesToAnswer(tab, 0);
  await context.close();
}
await browser.close();
server.stop();
console.log(`page load to the main menu's first frame (headless Chromium, 390x844 at 3x, cold): ` +
            `${loads.map((ms) => `${ms.toFixed(0)} ms`).join(', ')}`);
console.log(`a tap on PLAY held for 3 frames: the chapters page ${answers.held} frame(s) after the release; ` +
            `tapped (down and up at once): ${answers.instant} frame(s)`);
