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
    this.flushes = Promise.resolve();  // the last copy to IndexedDB
    this.db = null;
    this.kept = new Set();             // the paths IndexedDB holds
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
    return new Promise((resolve, reject) => {
      FS.syncfs(true, (error) => (error ? reject(error) : resolve()));
    }).then(() => new Promise((resolve, reject) => {
      // The database the folder was read from, kept open for the copies after each save.
      FS.filesystems.IDBFS.getDB(PageStore.FOLDER, (error, db) => {
        if (error) { reject(error); return; }
        this.db = db;
        this.kept = new Set(Object.keys(this.files()));
        resolve();
      });
    }));
  }

  // The folder's entries as the browser's file system keeps them in IndexedDB.
  files() {
    const FS = this.module.FS;
    const entries = {};
    const walk = (folder) => {
      for (const name of FS.readdir(folder)) {
        if (name === '.' || name === '..') continue;
        const path = `${folder}/${name}`;
        const stat = FS.stat(path);
        if (FS.isDir(stat.mode)) {
          entries[path] = { timestamp: stat.mtime, mode: stat.mode };
          walk(path);
        } else {
          entries[path] = { timestamp: stat.mtime, mode: stat.mode, contents: FS.readFile(path) };
        }
      }
    };
    walk(PageStore.FOLDER);
    return entries;
  }

  // Called by the game right after each committed save. The folder is copied to IndexedDB in
  // one transaction made here and now, so that the copy is under way before the game goes on:
  // a tab closed just after a win keeps the win. Transactions complete in the order made.
  committed() {
    if (this.closed || !this.db) return;
    const entries = this.files();
    const transaction = this.db.transaction(['FILE_DATA'], 'readwrite');
    const store = transaction.objectStore('FILE_DATA');
    for (const [path, entry] of Object.entries(entries)) store.put(entry, path);
    for (const path of this.kept) if (!(path in entries)) store.delete(path);
    this.kept = new Set(Object.keys(entries));
    this.flushes = new Promise((resolve) => {
      transaction.oncomplete = () => resolve();
      transaction.onerror = transaction.onabort = () => {
        console.error('the save could not be kept in the browser:', transaction.error);
        resolve();
      };
    });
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
