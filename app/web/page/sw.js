// The web game's service worker: every file of one build is cached on the first visit, so the
// game starts and plays offline; a new build (a new sw.js) caches its files afresh and drops the
// old ones. Only this origin's files are ever cached or answered.
'use strict';
const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = 'cookgame-' + BUILD;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys
      .filter((k) => k.startsWith('cookgame-') && k !== CACHE)
      .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit ||
      fetch(event.request).then((response) => {
        if (response.ok && response.type === 'basic') cache.put(event.request, response.clone());
        return response;
      }))));
});
