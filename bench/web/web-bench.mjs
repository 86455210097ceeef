// The WebAssembly build's figures, side by side with the native build's:
//  - replay speed: the same headless run (a scene's frames) in the native build and in the node
//    build, frames per second each, start-up subtracted;
//  - download: the page's files, raw and compressed as scripts/serve-web serves them;
//  - page load to the main menu's first frame, in headless Chromium at a phone's size, cold.
//
//   node bench/web/web-bench.mjs      (after scripts/build-web and the release build)
import { execFileSync } from 'node:child_process';
import { readFileSync, statSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import path from 'node:path';
import { PHONE, ROOT, serve, launch, until } from '../../tests/web/browser.mjs';

const NATIVE = [path.join(ROOT, 'build/release/src/app/flickboard')];
const WEB = ['node', '--no-experimental-fetch', path.join(ROOT, 'build/web/src/app/flickboard-node.js')];
const FRAMES = Number(process.env.BENCH_FRAMES || 20000);

function seconds(command, frames) {
  const started = process.hrtime.bigint();
  execFileSync(command[0], [...command.slice(1), '--headless', '--scene', 'data/scenes/objects.json',
                            '--seed', '7', '--frames', String(frames)], { cwd: ROOT, stdio: 'ignore' });
  return Number(process.hrtime.bigint() - started) / 1e9;
}

function framesPerSecond(command) {
  const startUp = Math.min(seconds(command, 1), seconds(command, 1));
  const run = Math.min(seconds(command, FRAMES), seconds(command, FRAMES));
  return FRAMES / (run - startUp);
}

const native = framesPerSecond(NATIVE);
const web = framesPerSecond(WEB);
console.log(`replay (data/scenes/objects.json, ${FRAMES} frames): native ${native.toFixed(0)} frames/s, ` +
            `wasm ${web.toFixed(0)} frames/s: ${(web / native).toFixed(2)}x`);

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
for (let i = 0; i < 3; ++i) {
  const context = await browser.newContext(PHONE);  // a fresh context: a cold cache
  const tab = await context.newPage();
  await tab.goto(server.url);
  await until(tab, 'the main menu', (s) => s.page === 'Mainmenu');
  loads.push(await tab.evaluate(() => window.flickboard.loadedAt));
  await context.close();
}
await browser.close();
server.stop();
console.log(`page load to the main menu's first frame (headless Chromium, 390x844 at 3x, cold): ` +
            `${loads.map((ms) => `${ms.toFixed(0)} ms`).join(', ')}`);
