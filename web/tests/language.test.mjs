// The page in a chosen language (?lang=CODE): its labels, messages and help come from the translation files; an
// unknown language is said and the designed texts stay.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { newTab, openBrowser, openPage, SINGLE_FILE, SITE } from './harness.mjs';

const TABLE = JSON.parse(readFileSync(join(SITE, 'page-texts.json'), 'utf8'));

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session?.close();
});

// The texts a reader sees on the page's controls, in the order of the page.
function controlTexts(page) {
  return page.$$eval('legend, label, option, #actions button, #actions a, th, caption, #hint, #help-title',
    (elements) => elements.map((element) => (element.firstChild?.nodeType === Node.TEXT_NODE && element.matches('#hint')
      ? element.firstChild.data : element.innerHTML.replace(/<input[^>]*>/, '')).replace(/\s+/g, ' ').trim()));
}

// The help dialog's title once the "?" of a control has opened its topic.
async function helpTitleOf(page, control) {
  await page.click(`#${control} ~ button.help`);
  await page.waitForFunction(() => document.getElementById('help').open
    && document.getElementById('help-title').textContent !== '', { timeout: 10000 });
  return page.$eval('#help-title', (title) => title.textContent);
}

describe('the page in a chosen language', () => {
  test('?lang=de shows German labels, messages and help, and still paints the picture', async () => {
    const page = await openPage(session, '?lang=de&red=100');
    assert.equal(page.ready.painted, true); // the language is no setting the engine refuses
    assert.equal(await page.$eval('html', (html) => html.lang), 'de');
    assert.equal(await page.$eval('label[for=aperture]', (label) => label.textContent), 'Öffnung');
    assert.equal(await page.$eval('#chosen-light legend', (legend) => legend.textContent), 'Gewähltes Licht');
    assert.equal(await page.$eval('label[for=exposure-stops]', (label) => label.innerHTML),
      'Blendenstufen der Belichtung (2<sup>S</sup>)');
    assert.equal(await page.$eval('#aperture ~ button.help', (button) => button.getAttribute('aria-label')),
      'Hilfe: Öffnung');
    assert.equal(await page.$eval('#section', (section) => section.textContent), 'kein Schnittpunkt');
    assert.equal(await helpTitleOf(page, 'aperture'), 'Öffnung: Spalt, Rechteck oder Kreis');
    // A link between topics stays in the language.
    await page.click('#help-topic a[href="#topic-5"]');
    await page.waitForFunction(() => document.getElementById('help-title').textContent.startsWith('dhor – Größe'));
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('every language translates every control text the table holds', async () => {
    const designedPage = await openPage(session, '');
    const designed = await controlTexts(designedPage);
    await designedPage.close();
    for (const [code, texts] of Object.entries(TABLE)) {
      const page = await openPage(session, `?lang=${code}`);
      const shown = await controlTexts(page);
      await page.close();
      const expected = designed.map((text) => texts[text] ?? text);
      assert.deepEqual(shown, expected, code);
      if (code !== 'en') assert.ok(shown.filter((text, i) => text !== designed[i]).length > 40, code);
    }
  });

  test('an unknown language is said and the page keeps its designed texts; so does no language', async () => {
    const page = await openPage(session, '?lang=xx&green=50');
    assert.equal(page.ready.painted, true);
    assert.match(await page.$eval('#language-message', (message) => message.textContent),
      /^The language "xx" is not available: the page shows its designed texts\. Languages: .*\bde\b/);
    assert.equal(await page.$eval('label[for=aperture]', (label) => label.textContent), 'Aperture');
    assert.equal(await helpTitleOf(page, 'aperture'), 'Aperture: slit, rectangle or circle');
    await page.close();

    const designed = await openPage(session, '?green=50');
    assert.equal(await designed.$('#language-message'), null);
    assert.equal(await designed.$eval('html', (html) => html.lang), 'en');
    await designed.close();
  });

  test('the single-file edition carries the languages inside', async () => {
    const file = await newTab(session);
    await file.goto(`${pathToFileURL(SINGLE_FILE).href}?lang=fr`);
    await file.evaluate(() => window.ondixReady);
    assert.equal(await file.$eval('label[for=aperture]', (label) => label.textContent), 'Ouverture');
    assert.equal(await helpTitleOf(file, 'aperture'), 'Ouverture : fente, rectangle ou cercle');
    await file.close();
  });

  // Last, as it takes the server away.
  test('after one visit the language works with no network', async () => {
    const page = await openPage(session, '?lang=es');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await session.stopServer();
    await page.goto(`${session.origin}/?lang=es&red=100`);
    assert.deepEqual(await page.evaluate(() => window.ondixReady), { painted: true });
    assert.equal(await page.$eval('label[for=aperture]', (label) => label.textContent), 'Abertura');
    assert.equal(await helpTitleOf(page, 'aperture'), 'Abertura: rendija, rectángulo o círculo');
    await page.close();
  });
});
