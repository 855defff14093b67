// Keeps every file of the page (the list and the cache's name are filled in by the build, the
// name from the files' contents) so that the page opens without a network after the first visit.
// A new build is a new cache: the old one goes once the new worker takes over.
"use strict";
const CACHE_NAME = "@CACHE_NAME@";
const PAGE_FILES = @PAGE_FILES@;

self.addEventListener("install", event => {
  event.waitUntil(caches.open(CACHE_NAME).then(cache => cache.addAll(PAGE_FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
  event.waitUntil(caches.keys()
    .then(names => Promise.all(names.filter(name => name.startsWith("tavimo-") && name !== CACHE_NAME)
      .map(name => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The page's own files from the cache (the address without its options for the page itself),
// anything else from the network.
self.addEventListener("fetch", event => {
  if (event.request.method !== "GET") return;
  const url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE_NAME).then(cache =>
    cache.match(event.request, {ignoreSearch: true}).then(kept => kept || fetch(event.request))));
});
