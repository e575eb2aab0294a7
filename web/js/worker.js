// The service worker: the whole game of one build, cached on the first visit and served from
// that cache, so the game starts with no network. web/make-worker writes the build's version
// and file list in place of the two markers.
//
// Versions never mix: this worker serves only its own build's cache. A new build's worker
// caches its files beside it and waits; the page tells it to take over when the game is at its
// menu (js/page.js), and the page loads again on the new build, whose worker then deletes the
// older caches.
'use strict';

const version = '@VELDT_VERSION@';
const files = @VELDT_FILES@;
const cacheName = 'veldt-' + version;

self.addEventListener('install', function (event) {
  // All or nothing: a file that fails to load leaves no half-filled cache behind.
  event.waitUntil(caches.open(cacheName).then(function (cache) {
    return cache.addAll(files.map(function (file) { return new Request(file, {cache: 'reload'}); }));
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.startsWith('veldt-') && name !== cacheName;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('message', function (event) {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address carries its parameters (?channel=, ?scenario=): the cached page serves them all.
  event.respondWith(caches.open(cacheName).then(function (cache) {
    return cache.match(request, {ignoreSearch: request.mode === 'navigate'});
  }).then(function (cached) { return cached || fetch(request); }));
});
