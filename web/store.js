// The game's preference store in the browser: its folder lives in IndexedDB, copied there right
// after every save the game commits, and one tab at a time plays on it. A second tab says the
// game is open elsewhere and offers to take over; the first tab then stops (and saves nothing
// more) before the second one reads the store, so no tab's progress overwrites another's.
'use strict';

class PageStore {
  // The game's user data folder (its HOME is /home/web_user).
  static FOLDER = '/home/web_user/.local/share/flickboard';
  static LOCK = 'flickboard-store';

  constructor(ui) {
    this.ui = ui;
    this.module = null;
    this.closed = false;          // taken over by another tab: nothing more is written
    this.flushes = Promise.resolve();
    this.release = null;          // lets go of the lock
    this.channel = 'BroadcastChannel' in window ? new BroadcastChannel(PageStore.LOCK) : null;
  }

  // Resolves once this tab holds the store: at once when no other tab has it, else when the
  // player chose to play here and the other tab has let go.
  async acquire() {
    if (!navigator.locks) return;  // no way to tell: play
    if (await this.tryLock({ ifAvailable: true })) return;
    await this.ui.ask('Flickboard is open in another tab. Playing here stops it there.',
                      'Play here');
    this.ui.say('Waiting for the other tab to stop…');
    if (this.channel) this.channel.postMessage({ type: 'take-over' });
    await this.tryLock({});
  }

  tryLock(options) {
    return new Promise((resolve) => {
      navigator.locks.request(PageStore.LOCK, options, (lock) => {
        if (!lock) { resolve(false); return undefined; }
        resolve(true);
        return new Promise((release) => { this.release = release; });
      });
    });
  }

  // Mounts the folder and reads it back from IndexedDB; the game starts after this.
  mount(module) {
    this.module = module;
    const FS = module.FS;
    FS.mkdirTree(PageStore.FOLDER);
    FS.mount(FS.filesystems.IDBFS, {}, PageStore.FOLDER);
    if (this.channel) this.channel.onmessage = (e) => { if (e.data.type === 'take-over') this.handOver(); };
    return this.sync(true);
  }

  sync(populate) {
    return new Promise((resolve, reject) => {
      this.module.FS.syncfs(populate, (error) => (error ? reject(error) : resolve()));
    });
  }

  // Called by the game after each committed save: the copies run one after another.
  committed() {
    if (this.closed) return;
    this.flushes = this.flushes
      .then(() => this.sync(false))
      .catch((error) => console.error('the save could not be kept in the browser:', error));
  }

  // Saves in flight are finished; for tests and for a page about to close.
  settled() { return this.flushes; }

  // Another tab takes over: stop the game, finish the copies under way, let go of the store.
  async handOver() {
    if (this.closed) return;
    this.closed = true;
    if (this.module && this.module.pauseMainLoop) this.module.pauseMainLoop();
    await this.flushes;
    this.ui.say('Flickboard is now open in another tab. This tab has stopped; your progress is kept there.');
    this.ui.overlay(true);
    if (this.release) this.release();
  }
}
