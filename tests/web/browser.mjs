// Headless Chromium driven by playwright-core: the page served as a web host would, a phone's
// viewport and touch, and the game's own state (window.flickboard.state(), the --state dump)
// to find the buttons and to check what happened.
import { spawn, execFileSync } from 'node:child_process';
import { createInterface } from 'node:readline';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');

// The phone: 390 x 844 CSS pixels at a pixel ratio of 3, with touch.
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

function chromiumPath() {
  if (process.env.FLICKBOARD_CHROMIUM) return process.env.FLICKBOARD_CHROMIUM;
  try {
    return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('no chromium on PATH: install it (scripts/install-deps web) or set FLICKBOARD_CHROMIUM');
  }
}

// Serves build/web/page on a free port; resolves with the address and a stop function.
export function serve(dir = path.join(ROOT, 'build', 'web', 'page')) {
  const server = spawn('python3', [path.join(ROOT, 'scripts', 'serve-web'), '--dir', dir, '--port', '0'],
                       { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.on('exit', (code) => reject(new Error(`serve-web ended (${code})`)));
    createInterface({ input: server.stdout }).on('line', (line) => {
      const m = /(http:\/\/\S+)/.exec(line);
      if (m) resolve({ url: m[1], stop: () => server.kill() });
    });
  });
}

export async function launch() {
  // WebGL 2 without a GPU: ANGLE over SwiftShader. playwright-core adds --no-sandbox itself.
  return chromium.launch({
    executablePath: chromiumPath(),
    headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--use-angle=swiftshader',
           '--enable-unsafe-swiftshader'],
  });
}

export async function state(page) {
  return page.evaluate(() => window.flickboard && window.flickboard.state());
}

// Polls the game's state until `test` holds; the state that passed.
export async function until(page, what, test, timeoutMs = 20000) {
  const end = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < end) {
    last = await state(page);
    if (last && test(last)) return last;
    await page.waitForTimeout(50);
  }
  throw new Error(`timed out waiting for ${what}; last state: ${last ? `page ${last.page}, outcome ${last.outcome}` : 'none'}`);
}

// Screen pixels from the lower-left (the dump's rects and input scripts) to the page's CSS
// pixels from the upper-left.
export async function toPage(page, [x, y]) {
  const { scale, height } = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return { scale: canvas.width / canvas.clientWidth, height: canvas.height };
  });
  return [x / scale, (height - y) / scale];
}

export async function nextFrame(page) {
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
}

// The button at `buttonPath` once it can be pressed and has come to rest (a page arriving moves
// and grows its buttons, and takes no touch until it is in place).
export async function restingButton(page, buttonPath) {
  let previous = null;
  const s = await until(page, `button ${buttonPath} at rest`, (st) => {
    const b = st.buttons.find((button) => button.path === buttonPath);
    const resting = b && b.interactable && !st.popup.shown && previous === JSON.stringify(b.rect);
    previous = b ? JSON.stringify(b.rect) : null;
    return resting;
  });
  return s.buttons.find((b) => b.path === buttonPath);
}

// Touches the button at `buttonPath` at its centre, where a player would.
export async function tap(page, buttonPath) {
  const [x, y, w, h] = (await restingButton(page, buttonPath)).rect;
  const [px, py] = await toPage(page, [x + w / 2, y + h / 2]);
  await page.touchscreen.tap(px, py);
}

// A flick by touch: down at `from`, moved to `to` over `frames` frames, released there (screen
// pixels, as input scripts give them).
export async function flick(page, from, to, frames) {
  const cdp = await page.context().newCDPSession(page);
  const [fx, fy] = await toPage(page, from);
  const [tx, ty] = await toPage(page, to);
  const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
                                          { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
  await touch('touchStart', fx, fy);
  await nextFrame(page);
  for (let i = 1; i <= frames; ++i) {
    await touch('touchMove', fx + ((tx - fx) * i) / frames, fy + ((ty - fy) * i) / frames);
    await nextFrame(page);
  }
  await touch('touchEnd');
  await cdp.detach();
}
