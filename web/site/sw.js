// Keeps the page's files so that after one visit the page opens, and can be installed, with no network.
// The build writes the site's version into the cache's name, so a new build replaces the old files.

const CACHE = 'ondix-@SITE_VERSION@';
// The help in each language the build found (inhelp-CODE.html): the build writes their names in.
const LANGUAGE_HELP = '@LANGUAGE_HELP@'.split(' ').filter((name) => name.startsWith('inhelp-'));
const FILES = ['./', 'index.html', 'style.css', 'app.js', 'ondix-engine.mjs', 'ondix-engine.wasm', 'ondix.svg',
  'manifest.webmanifest', 'inhelp.html', 'i18n.js', 'page-texts.json', ...LANGUAGE_HELP];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The kept file first: a link's settings lie in its query, which never changes the file served.
self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept ?? fetch(request)));
});
