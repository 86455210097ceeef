// Loads and starts the game in the page: checks for WebGL 2, holds the store, shows the
// download's progress, sizes the canvas to the viewport, and exposes window.flickboard.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const overlay = document.getElementById('overlay');
  const message = document.getElementById('message');
  const bar = document.getElementById('bar');
  const action = document.getElementById('action');
  const MAX_PIXEL_RATIO = 2;  // sharper costs more than it shows on a phone

  const ui = {
    say(text) { message.textContent = text; },
    overlay(shown) { overlay.hidden = !shown; },
    progress(fraction) {
      bar.hidden = fraction === null;
      bar.firstElementChild.style.width = `${Math.round((fraction || 0) * 100)}%`;
    },
    ask(text, label) {
      ui.say(text);
      ui.progress(null);
      action.textContent = label;
      action.hidden = false;
      return new Promise((resolve) => {
        action.onclick = () => { action.hidden = true; resolve(); };
      });
    },
    fail(text) { ui.say(text); ui.progress(null); ui.overlay(true); },
  };

  const started = performance.now();
  const page = {
    frames: 0,          // frames the game has drawn
    loadedAt: null,     // ms from page load to the game's first frame
    store: new PageStore(ui),
    // The game's state, as its --state dump has it; null until the game has drawn a frame.
    state() {
      if (page.frames === 0) return null;
      return JSON.parse(Module.UTF8ToString(Module._flickboard_state()));
    },
  };
  window.flickboard = page;

  if (!document.createElement('canvas').getContext('webgl2')) {
    ui.fail('Flickboard needs WebGL 2, which this browser does not offer (or has turned off). ' +
            'Try an up-to-date Chrome, Firefox or Safari.');
    return;
  }

  // The game's pixels: the viewport at the device's pixel ratio, at most MAX_PIXEL_RATIO. SDL
  // reads the ratio from the window, and sizes the canvas from it as the viewport changes.
  const ratio = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio') ||
                Object.getOwnPropertyDescriptor(Window.prototype, 'devicePixelRatio');
  if (ratio && ratio.get && ratio.configurable !== false) {
    Object.defineProperty(window, 'devicePixelRatio', {
      configurable: true,
      get() { return Math.min(MAX_PIXEL_RATIO, ratio.get.call(window) || 1); },
    });
  }
  // A turned phone reports its new size with a resize event, which SDL follows; some browsers
  // send only orientationchange, so it is passed on as one.
  window.addEventListener('orientationchange', () => window.dispatchEvent(new Event('resize')));


  window.Module = {
    canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    flickboardStore: page.store,
    setStatus(text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) ui.progress(Number(m[1]) / Number(m[2]));
    },
    preRun: [() => {
      Module.ENV.SDL_VIDEODRIVER = 'emscripten';  // the canvas is the game's display
      Module.addRunDependency('store');
      page.store.mount(Module)
        .catch((error) => console.error('the saved progress could not be read:', error))
        .finally(() => Module.removeRunDependency('store'));
    }],
    onRuntimeInitialized() {
      const width = Math.max(1, Math.round(window.innerWidth));
      const height = Math.max(1, Math.round(window.innerHeight));
      ui.say('Starting…');
      Module.callMain(['--size', `${width}x${height}`]);
    },
    postMainLoop() {
      if (page.frames++ === 0) {
        page.loadedAt = performance.now() - started;
        ui.overlay(false);
      }
    },
    onAbort(what) { ui.fail(`Flickboard stopped: ${what}. Reload the page to play again.`); },
  };


  page.store.acquire().then(() => {
    ui.say('Loading Flickboard…');
    ui.progress(0);
    const script = document.createElement('script');
    script.src = 'flickboard.js';
    script.onerror = () => ui.fail('The game could not be downloaded. Check the connection and reload.');
    document.body.appendChild(script);
  });

  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('offline play is off:', error));
  }
})();
