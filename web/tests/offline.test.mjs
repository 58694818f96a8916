// The page without a network and from a file: the service worker keeps it after one visit, the single-file
// edition works from a folder, and a page that cannot start says why.

import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { compareCanvas, newTab, openBrowser, openPage, renderedPicture, SINGLE_FILE, SITE } from './harness.mjs';

const QUERY = '?aperture=circle&nhor=2&Dhor=300&red=100&blue=60&type=dot&curves=intensity&section=10,-4';

const messageShown = (page) => page.$eval('#message', (m) => (m.hidden || m.offsetHeight === 0 ? null : m.textContent));

describe('after one visit the page works with no network', () => {
  let session;
  before(async () => {
    session = await openBrowser();
  });
  after(async () => {
    await session?.close();
  });

  test('the service worker keeps every file, so the page reloads offline and paints any link', async () => {
    const page = await openPage(session, '?red=100');
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The page names an icon and a manifest that installs it; both are among the kept files.
    const manifest = await page.evaluate(async () =>
      (await fetch(document.querySelector('link[rel=manifest]').href)).json());
    assert.equal(manifest.display, 'standalone');
    await session.stopServer();
    await page.goto(`${session.origin}/${QUERY}`);
    assert.deepEqual(await page.evaluate(() => window.ondixReady), { painted: true });
    assert.equal((await compareCanvas(page, renderedPicture(QUERY))).differing, 0);
    const kept = await page.evaluate(async (icon) => (await fetch(icon)).ok, manifest.icons[0].src);
    assert.ok(kept, 'the icon is kept');
    await page.close();
  });
});

describe('from a file and when the engine fails', () => {
  let session;
  before(async () => {
    session = await openBrowser();
  });
  after(async () => {
    await session?.close();
  });

  async function openFile(file, query) {
    const page = await newTab(session);
    page.requests = [];
    page.on('request', (request) => page.requests.push(request.url()));
    await page.goto(`${pathToFileURL(file).href}${query}`);
    return page;
  }

  test('the single-file edition works from file:// and loads nothing else', async () => {
    const page = await openFile(SINGLE_FILE, QUERY);
    assert.deepEqual(await page.evaluate(() => window.ondixReady), { painted: true });
    assert.equal((await compareCanvas(page, renderedPicture(QUERY))).differing, 0);
    const outside = page.requests.filter((url) => !/^(file|data|blob):/.test(url) || url.includes('/site/'));
    assert.deepEqual(outside, []);
    await page.close();
  });

  test('the site\'s own index.html opened from a folder says to open the single file', async () => {
    const page = await openFile(`${SITE}/index.html`, '?red=100');
    await page.waitForFunction(() => !document.getElementById('message').hidden);
    assert.match(await messageShown(page), /could not start.*open ondix\.html, the single-file edition/);
    await page.close();
  });

  test('an engine that cannot be loaded is named in the message', async () => {
    const page = await newTab(session);
    await page.setRequestInterception(true);
    page.on('request', (request) => (request.url().includes('ondix-engine') ? request.abort() : request.continue()));
    await page.goto(`${session.origin}/?red=100`);
    const ready = await page.evaluate(() => window.ondixReady);
    assert.equal(ready.painted, false);
    assert.match(await messageShown(page), /could not start: its engine file ondix-engine\.mjs could not be loaded/);
    await page.close();
  });

  test('without JavaScript the page says it needs it', async () => {
    const page = await newTab(session);
    await page.setJavaScriptEnabled(false);
    await page.goto(`${session.origin}/`);
    const shown = await page.$eval('.noscript', (text) => text.offsetHeight > 0 && text.textContent);
    assert.match(shown, /needs JavaScript/);
    await page.close();
  });
});
