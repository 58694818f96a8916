// The bench, any aperture and the image behind a second lens in the page: the same pictures as ondix-render.
// Where the page's Fourier transform (KissFFT) takes the place of the renderer's FFTW, a channel may differ by
// one level from rounding; everything else is the same core and must match exactly.

import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { compareCanvas, openBrowser, openPage, renderedPicture, renderedPictureAndImage } from './harness.mjs';

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session?.close();
});

async function settled(page) {
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
}

async function assertCanvas(page, picture, canvasId, tolerance, what) {
  const result = await compareCanvas(page, picture, canvasId, tolerance);
  assert.deepEqual(result, { size: result.size, differing: 0, first: null }, `${what}: ${JSON.stringify(result)}`);
}

describe('the canvases hold the renderer\'s pictures', () => {
  // [what, the address, the levels a channel may differ by: 1 where the near field or the image is transformed]
  const PATTERNS = [
    ['a lens of 0.3 m', '?nhor=3&Dhor=300&red=100&green=50&distance=0.3', 0],
    ['no lens at 0.3 m: slits', '?nhor=2&dhor=100&Dhor=400&red=100&blue=100&distance=0.3&no-lens=1', 1],
    ['no lens at 0.1 m: circles, a finer picture', '?aperture=circle&dhor=160&green=100&distance=0.1&no-lens=1&resolution=2', 1],
    ['a shape of the library', '?shape=hexagon:120&red=100&green=60', 0],
    ['a shape of the library, DOT, big', '?shape=annulus:150,100&blue=100&type=dot&big=1', 0],
  ];
  for (const [what, query, tolerance] of PATTERNS) {
    test(what, async () => {
      const page = await openPage(session, query);
      assert.deepEqual(page.ready, { painted: true });
      await assertCanvas(page, renderedPicture(query), 'pattern', tolerance, query);
      assert.equal(await page.$eval('#image', (canvas) => canvas.hidden), true);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }

  // [what, the address]: the pattern exactly, the image beside it within one level.
  const IMAGES = [
    ['slits through an iris', '?nhor=3&Dhor=300&red=100&image=1&filter=iris:1.5'],
    ['a grating with the orders 0 and ±1', '?nhor=5&dhor=40&Dhor=200&green=100&image=1&filter=orders:0,1,-1'],
    ['circles, dark field', '?aperture=circle&nhor=2&Dhor=300&red=100&blue=100&image=1&filter=stop:0.3'],
    ['a shape, unfiltered', '?shape=hexagon:120&red=100&image=1'],
  ];
  for (const [what, query] of IMAGES) {
    test(`image: ${what}`, async () => {
      const page = await openPage(session, query);
      assert.deepEqual(page.ready, { painted: true });
      const rendered = renderedPictureAndImage(query);
      await assertCanvas(page, rendered.picture, 'pattern', 0, query);
      assert.equal(await page.$eval('#image', (canvas) => canvas.hidden), false);
      await assertCanvas(page, rendered.image, 'image', 1, query);
      await page.close();
    });
  }
});

describe('any aperture from the controls', () => {
  test('a shape typed into its field, whose list offers the library', async () => {
    const page = await openPage(session, '?red=100');
    // The list is filled once the first picture is painted.
    await page.waitForFunction(() => document.querySelectorAll('#shape-names option').length > 0);
    const offered = await page.$$eval('#shape-names option', (options) => options.map((option) => option.value));
    assert.ok(offered.includes('hexagon:') && offered.includes('annulus:'), offered.join(' '));
    await page.type('#shape', 'hexagon:120');
    await page.keyboard.press('Tab');
    await settled(page);
    await assertCanvas(page, renderedPicture('?red=100&shape=hexagon:120'), 'pattern', 0, 'typed shape');
    assert.equal(await page.evaluate(() => location.search), '?red=100&shape=hexagon:120');
    await page.close();
  });

  test('a bad shape text is refused with its rule and the field goes back', async () => {
    const page = await openPage(session, '?red=100&shape=hexagon:120');
    await page.click('#shape', { clickCount: 3 });
    await page.keyboard.type('hexagon:1');
    await page.keyboard.press('Tab');
    await settled(page);
    assert.match(await page.$eval('#message', (m) => m.textContent), /shape: hexagon: W must be 5–2000 µm/);
    assert.equal(await page.$eval('#shape', (field) => field.value), 'hexagon:120');
    await assertCanvas(page, renderedPicture('?red=100&shape=hexagon:120'), 'pattern', 0, 'kept shape');
    await page.close();
  });

  test('a mask picture the pupil chooses, with its width', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'ondix-mask-'));
    try {
      const page = await openPage(session, '?green=100&blue=60');
      // A black square with a white bar and a white disc: open where white.
      const png = await page.evaluate(async () => {
        const canvas = new OffscreenCanvas(48, 32);
        const context = canvas.getContext('2d');
        context.fillStyle = '#000';
        context.fillRect(0, 0, 48, 32);
        context.fillStyle = '#fff';
        context.fillRect(6, 4, 8, 24);
        context.fillRect(30, 10, 12, 12);
        const bytes = new Uint8Array(await (await canvas.convertToBlob({ type: 'image/png' })).arrayBuffer());
        return btoa(String.fromCharCode(...bytes));
      });
      const file = join(folder, 'mask.png');
      writeFileSync(file, Buffer.from(png, 'base64'));
      await (await page.$('#mask-file')).uploadFile(file);
      // The mask is drawn a millimetre wide until a width is typed.
      await page.waitForFunction(() => document.getElementById('mask-width').value === '1000');
      await page.click('#mask-width', { clickCount: 3 });
      await page.keyboard.type('300');
      await page.keyboard.press('Tab');
      await settled(page);
      const expected = renderedPicture('?green=100&blue=60', [`--mask=${file}`, '--mask-width=300']);
      await assertCanvas(page, expected, 'pattern', 1, 'mask');
      // A link cannot carry the picture: it names neither the mask nor its width.
      assert.equal(await page.evaluate(() => location.search), '?green=100&blue=60');
      await page.close();
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });

  test('a mask drawn with the pointer', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'ondix-mask-'));
    try {
      const page = await openPage(session, '?red=100');
      await settled(page); // the drawing is made ready once the first picture is painted
      const box = await page.$eval('#mask-drawing', (canvas) => {
        const rect = canvas.getBoundingClientRect();
        return { left: rect.left, top: rect.top, width: rect.width };
      });
      await page.mouse.move(box.left + box.width * 0.3, box.top + box.width * 0.2);
      await page.mouse.down();
      await page.mouse.move(box.left + box.width * 0.3, box.top + box.width * 0.8, { steps: 12 });
      await page.mouse.up();
      await page.click('#mask-use');
      await settled(page);
      const png = await page.$eval('#mask-drawing', (canvas) => canvas.toDataURL('image/png').split(',')[1]);
      const file = join(folder, 'drawing.png');
      writeFileSync(file, Buffer.from(png, 'base64'));
      const expected = renderedPicture('?red=100', [`--mask=${file}`, '--mask-width=1000']);
      await assertCanvas(page, expected, 'pattern', 1, 'drawn mask');
      await page.close();
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});

describe('links the bench, a shape or the image cannot take are refused in words', () => {
  const BAD = [
    ['?shape=hexagon:1&red=100', 'shape: hexagon: W must be 5–2000 µm'],
    ['?shape=hexagon:120&no-lens=1&red=100', 'shape is drawn in the far field, with the lens: leave out no-lens'],
    ['?distance=0.01&red=100', 'distance must lie between 0.05 and 100 metres, not 0.01'],
    ['?no-lens=1&white-light=50', 'no-lens paints the three lights as designed'],
    ['?filter=iris:1&red=100', 'filter stands between the lenses that make the image: give image=1 too'],
    ['?image=1&no-lens=1&red=100', 'the image needs the lens that draws the pattern in its focal plane'],
    ['?aperture=circle&red=100&image=1&filter=orders:0,1', 'orders are those of a grating of slits'],
    ['?mask-width=300&red=100', 'mask-width is the width of a mask'],
  ];
  for (const [query, message] of BAD) {
    test(query, async () => {
      const page = await openPage(session, query);
      assert.equal(page.ready.painted, false);
      assert.ok(page.ready.message.includes(message), page.ready.message);
      await page.close();
    });
  }
});
