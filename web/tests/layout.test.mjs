// The page on a desktop, a phone with a touch screen and a projector: the picture stays in view while any
// control changes it, nothing is cut, and on a touch screen a tap, a drag and a swipe each do their own thing.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { compareCanvas, openBrowser, openPage, renderedPicture } from './harness.mjs';

const SCREENS = [
  ['desktop', { width: 1366, height: 768 }],
  ['phone', { width: 390, height: 844, hasTouch: true, isMobile: true }],
  ['projector', { width: 1920, height: 1080 }],
];

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session?.close();
});

async function openOn(screen, query) {
  const page = await openPage(session, '');
  await page.setViewport(screen);
  await page.goto(`${session.origin}/${query}`);
  page.ready = await page.evaluate(() => window.ondixReady);
  return page;
}

const frame = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));

// How much of the picture lies inside the window, 1 when all of it.
const pictureInView = (page) => page.$eval('#pattern', (canvas) => {
  const box = canvas.getBoundingClientRect();
  const seen = Math.max(0, Math.min(box.bottom, innerHeight) - Math.max(box.top, 0));
  return seen / box.height;
});

describe('the picture stays in view while a control changes it', () => {
  for (const [name, screen] of SCREENS) {
    test(name, async () => {
      const page = await openOn(screen, '?aperture=circle&red=100');
      // The last slider of the form, scrolled to as a user would; moving it (input events only, as while a
      // finger or the mouse still holds it) changes the picture at once.
      await page.$eval('#gamma-slider', (slider) => slider.scrollIntoView({ block: 'end' }));
      await frame(page);
      assert.equal(await pictureInView(page), 1, 'picture in view at the last control');
      await page.$eval('#gamma-slider', (slider) => {
        slider.value = '0.5';
        slider.dispatchEvent(new Event('input', { bubbles: true }));
      });
      await frame(page);
      assert.equal((await compareCanvas(page, renderedPicture('?aperture=circle&red=100&gamma=0.5'))).differing, 0);
      assert.equal(await page.$eval('#gamma', (field) => field.value), '0.5', 'the field follows its slider');
      assert.equal(await pictureInView(page), 1, 'picture in view after the change');
      // The address follows once the slider rests.
      await page.$eval('#gamma-slider', (slider) => slider.dispatchEvent(new Event('change', { bubbles: true })));
      assert.equal(await page.evaluate(() => location.search), '?aperture=circle&red=100&gamma=0.5');
      await page.close();
    });
  }

  test('on a wide screen the settings lie beside the picture', async () => {
    const page = await openOn(SCREENS[0][1], '?red=100');
    const [form, view] = await page.$$eval('#settings, #view', (elements) =>
      elements.map((element) => element.getBoundingClientRect().toJSON()));
    assert.ok(form.right <= view.left, `form ends at ${form.right}, picture begins at ${view.left}`);
    await page.close();
  });
});

describe('nothing is cut', () => {
  for (const [name, screen] of SCREENS) {
    test(name, async () => {
      const page = await openOn(screen, '?red=100&curves=intensity&section=0,0');
      const cut = await page.evaluate(() => {
        const problems = [];
        if (document.documentElement.scrollWidth > innerWidth) problems.push('the page scrolls sideways');
        // A list must be wide enough for its longest choice and its arrow; a field for its largest value.
        const ruler = document.createElement('span');
        ruler.style.cssText = 'position:absolute;visibility:hidden;white-space:nowrap';
        document.body.append(ruler);
        for (const select of document.querySelectorAll('select')) {
          ruler.style.font = getComputedStyle(select).font;
          for (const option of select.options) {
            ruler.textContent = option.text;
            if (ruler.offsetWidth + 24 > select.clientWidth) problems.push(`${select.id}: "${option.text}"`);
          }
        }
        for (const field of document.querySelectorAll('input[type=number]')) {
          ruler.style.font = getComputedStyle(field).font;
          ruler.textContent = field.max;
          if (ruler.offsetWidth + 24 > field.clientWidth) problems.push(`${field.id}: ${field.max}`);
        }
        for (const element of document.querySelectorAll('label, legend, button, #readout')) {
          const box = element.getBoundingClientRect();
          if (box.width > 0 && (box.left < 0 || box.right > innerWidth)) problems.push(`${element.textContent} outside`);
        }
        return problems;
      });
      assert.deepEqual(cut, []);
      await page.close();
    });
  }
});

describe('touch on the picture', () => {
  const PHONE = SCREENS[1][1];

  async function pictureBox(page) {
    return page.$eval('#pattern', (canvas) => {
      const box = canvas.getBoundingClientRect();
      return { left: box.left, top: box.top, scale: box.width / canvas.width };
    });
  }

  test('a tap fixes the section point and a second tap lets it go', async () => {
    const page = await openOn(PHONE, '?aperture=circle&red=100');
    const box = await pictureBox(page);
    await page.touchscreen.tap(Math.round(box.left + 200 * box.scale), Math.round(box.top + 100 * box.scale));
    assert.match(await page.$eval('#section', (s) => s.textContent), /^section point x=3\d px y=-4\d px$/);
    await page.touchscreen.tap(Math.round(box.left + 20 * box.scale), Math.round(box.top + 20 * box.scale));
    assert.equal(await page.$eval('#section', (s) => s.textContent), 'no section point');
    assert.equal(await page.evaluate(() => location.search), '?aperture=circle&red=100');
    await page.close();
  });

  test('a sideways drag moves the read-out and fixes nothing', async () => {
    const page = await openOn(PHONE, '?aperture=circle&red=100');
    const box = await pictureBox(page);
    const y = Math.round(box.top + 148.5 * box.scale);
    const touch = await page.touchscreen.touchStart(Math.round(box.left + 100 * box.scale), y);
    for (let x = 110; x <= 250; x += 20) await touch.move(Math.round(box.left + x * box.scale), y);
    await frame(page);
    const during = await page.$eval('#pointer', (p) => p.textContent);
    await touch.end();
    // The read-out followed the finger from 68 pixels left of the centre to the right of it.
    const [readX, readY] = during.match(/^x= (-?\d+) px y= (-?\d+) px$/).slice(1).map(Number);
    assert.ok(readX > 40 && readY === 0, during);
    assert.equal(await page.$eval('#section', (s) => s.textContent), 'no section point');
    await page.close();
  });

  test('a vertical swipe scrolls the page and changes nothing', async () => {
    const page = await openOn(PHONE, '?aperture=circle&red=100');
    const box = await pictureBox(page);
    const x = Math.round(box.left + 150 * box.scale);
    const touch = await page.touchscreen.touchStart(x, Math.round(box.top + 280 * box.scale));
    for (let y = 270; y >= 0; y -= 15) await touch.move(x, Math.round(box.top + y * box.scale));
    await touch.end();
    const after = await page.evaluate(() => ({
      scrolled: scrollY,
      section: document.getElementById('section').textContent,
      search: location.search,
    }));
    assert.ok(after.scrolled > 100, `scrolled ${after.scrolled} px`);
    assert.deepEqual({ ...after, scrolled: 0 }, { scrolled: 0, section: 'no section point', search: '?aperture=circle&red=100' });
    assert.equal(await pictureInView(page), 1, 'the picture stays at the top');
    await page.close();
  });
});
