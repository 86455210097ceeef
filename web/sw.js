// Keeps the game playable offline: every file of the page is kept in a cache when fetched, and
// served from it when the network cannot be reached. The network comes first, so that a new
// build is never mixed with an old one's files while online.
'use strict';

const CACHE = 'flickboard';
const FILES = ['./', 'index.html', 'store.js', 'game.js', 'manifest.webmanifest',
               'icons/icon-192.png', 'icons/icon-512.png',
               'flickboard.js', 'flickboard.wasm', 'flickboard.data'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const response = await fetch(request);
      if (response.ok) await cache.put(request, response.clone());
      return response;
    } catch (offline) {
      const kept = await cache.match(request, { ignoreSearch: true });
      if (kept) return kept;
      throw offline;
    }
  })());
});
