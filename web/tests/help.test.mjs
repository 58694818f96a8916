// Help and access: every control opens its topic of the help text, a dark picture says why it is dark, the
// focus ring stands out, every target is large enough, changes are announced and the graphs can be read out.

import assert from 'node:assert/strict';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { newTab, openBrowser, openPage, SINGLE_FILE } from './harness.mjs';

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session?.close();
});

// The title of the help dialog once it shows `expected` (the topic is read from the help file first), or the
// title it shows when it never does.
async function helpTitle(page, expected) {
  const shown = () => page.$eval('#help', (dialog) => dialog.open && document.getElementById('help-title').textContent);
  await page.waitForFunction((title) => document.getElementById('help').open
    && document.getElementById('help-title').textContent.startsWith(title), { timeout: 10000 }, expected).catch(() => {});
  return shown();
}

describe('help in the page', () => {
  // [the control, the first words of its topic's title]
  const TOPICS = [
    ['aperture', 'Aperture: slit, rectangle or circle'],
    ['Dhor', 'Dhor – distance between aperture centres in X'],
    ['exposure', 'Exposure time'],
    ['type', 'Pattern type: PHOTO or DOT'],
    ['gamma', 'Faint light'],
    ['curves', 'Cross-section graphs'],
    ['white-light', 'Chosen light: wavelengths'],
  ];
  test('the ? beside every control opens its topic, whose links lead on', async () => {
    const page = await openPage(session, '?red=100');
    for (const [name, title] of TOPICS) {
      await page.evaluate((control) => {
        const element = document.getElementById('settings').elements[control];
        const first = element instanceof RadioNodeList ? element[0].closest('.choice') : element;
        let button = (first.closest('.switch') ?? first).nextElementSibling;
        while (!button.matches('button.help')) button = button.nextElementSibling;
        button.click();
      }, name);
      assert.ok(String(await helpTitle(page, title)).startsWith(title), name);
      await page.click('#help .help-bar button');
    }
    // A link between topics stays in the help.
    await page.click('#pattern');
    await page.focus('#curves');
    await page.keyboard.press('F1');
    assert.equal(await helpTitle(page, 'Cross-section graphs'), 'Cross-section graphs');
    await page.click('#help-topic a[href="#topic-300"]');
    assert.equal(await helpTitle(page, 'The diffraction-pattern window'), 'The diffraction-pattern window');
    await page.close();
  });

  test('a dark first picture says why and opens the help on the lights; so does the single file', async () => {
    const page = await openPage(session, '');
    const hint = await page.$eval('#hint', (h) => h.offsetHeight > 0 && h.textContent);
    assert.match(hint, /dark because all three lights are at 0 %/);
    await page.click('#hint button.help');
    assert.equal(await helpTitle(page, 'Colour of the light'), 'Colour of the light');
    await page.close();
    const file = await newTab(session);
    await file.goto(pathToFileURL(SINGLE_FILE).href);
    await file.evaluate(() => window.ondixReady);
    await file.click('#hint button.help');
    assert.equal(await helpTitle(file, 'Colour of the light'), 'Colour of the light');
    await file.close();
  });
});

describe('access for everyone', () => {
  // The contrast ratio of two sRGB colours "rgb(r, g, b)", as the accessibility guidelines define it.
  function contrast(a, b) {
    const luminance = (colour) => {
      const [r, g, b] = colour.match(/\d+(\.\d+)?/g).slice(0, 3).map((c) => {
        const s = Number(c) / 255;
        return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
  }

  for (const [name, screen] of [['desktop', { width: 1366, height: 768 }],
    ['phone', { width: 390, height: 844, hasTouch: true, isMobile: true }]]) {
    test(`${name}: every target is at least 24 px and the focus ring stands out 3:1 from the page and the picture`, async () => {
      const page = await openPage(session, '?red=100&curves=intensity&section=0,0');
      await page.setViewport(screen);
      const small = await page.evaluate(() => [...document.querySelectorAll('input, select, button, a, canvas[tabindex]')]
        .filter((element) => element.offsetParent !== null && !element.closest('dialog'))
        .map((element) => [element.id || element.outerHTML.slice(0, 60), element.getBoundingClientRect()])
        .filter(([, box]) => box.width < 24 || box.height < 24)
        .map(([id, box]) => `${id}: ${box.width}×${box.height}`));
      assert.deepEqual(small, []);
      for (const [selector, ground] of [['#red', 'rgb(255, 255, 255)'], ['#pattern', 'rgb(0, 0, 0)']]) {
        await page.focus(selector);
        await page.keyboard.press('Shift');
        const ring = await page.$eval(selector, (element) => {
          const style = getComputedStyle(element);
          return [style.outlineColor, style.boxShadow.match(/rgba?\([^)]*\)/)?.[0]];
        });
        const best = Math.max(...ring.filter(Boolean).map((colour) => contrast(colour, ground)));
        assert.ok(best >= 3, `${selector}: ${ring} on ${ground} gives ${best.toFixed(2)}:1`);
      }
      await page.close();
    });
  }

  test('a control change is announced, and the section\'s values are a table for screen readers', async () => {
    const page = await openPage(session, '?aperture=circle&red=100');
    await page.click('#green', { clickCount: 3 });
    await page.keyboard.type('70');
    await page.keyboard.press('Tab');
    assert.equal(await page.$eval('#announce', (a) => a.getAttribute('aria-live') && a.textContent),
      'green, 500 nm (%): 70; picture made');
    await page.select('#curves', 'form');
    await page.focus('#pattern');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => !document.getElementById('section-values').hidden);
    const table = await page.$eval('#section-values', (t) => ({
      caption: t.caption.textContent,
      first: [...t.tBodies[0].rows[0].cells].map((cell) => cell.textContent),
      rows: t.tBodies[0].rows.length,
    }));
    assert.equal(table.caption, 'Values of the graphs through the section point');
    // The form factor of a circle is 1 at the centre for both lit lights; blue is off, the average not drawn.
    assert.deepEqual(table.first.slice(0, 2), ['row (X)', '1']);
    assert.equal(table.first[4], '–');
    assert.ok(Number(table.first[2]) > 0.99 && Number(table.first[3]) > 0.99, table.first.join(' '));
    assert.ok(table.rows > 300, `${table.rows} rows`);
    await page.close();
  });
});
