// The teaching layer of the page: graphs drawn as the renderer's --graphs pictures, the chosen light from its
// controls, a finer picture on a high-density screen, and measuring by dragging.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { compareCanvas, compareCanvasWithPng, openBrowser, openPage, renderedGraphs, renderedPicture } from './harness.mjs';

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session?.close();
});

const frame = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));

describe('the graphs are the renderer\'s --graphs pictures', () => {
  // Every kind and its pen (solid, dashed, dash-dotted), the slit's straight column line, the weak parts ×10,
  // a point off the centre, the circle's line ending at the J1 table (no grid), and white light's channels.
  const GRAPHS = [
    ['intensity of three slits in two lights', '?nhor=3&Dhor=300&red=100&blue=100&curves=intensity&section=10,-5'],
    ['form factor of a rectangle', '?aperture=rectangle&dhor=60&green=100&red=40&curves=form&section=-30,20'],
    ['grating factor of circles', '?aperture=circle&nhor=2&Dhor=300&red=100&curves=grating&section=0,0'],
    ['average colour intensity, weak parts ×10', '?aperture=circle&red=100&green=100&curves=average&scale=10&section=5,5'],
    ['circle past the J1 table', '?aperture=circle&dhor=160&blue=100&magnification=1&curves=intensity&section=0,0'],
    ['white light', '?aperture=circle&white-light=80&curves=intensity&section=0,0'],
  ];
  for (const [what, query] of GRAPHS) {
    test(what, async () => {
      const page = await openPage(session, query);
      assert.deepEqual(page.ready, { painted: true });
      const graphs = renderedGraphs(query);
      for (const axis of ['x', 'y']) {
        const result = await compareCanvasWithPng(page, graphs[axis], `graph-${axis}`);
        assert.deepEqual(result, { size: result.size, differing: 0, first: null }, `${axis}: ${JSON.stringify(result)}`);
      }
      await page.close();
    });
  }
});

describe('the chosen light from the controls', () => {
  test('a wavelength slider, drawn in its light\'s colour, sets the wavelengths and the picture follows', async () => {
    const page = await openPage(session, '?nhor=2&Dhor=300&red=100&green=100');
    const before = await page.$eval('#wavelength-red', (slider) => getComputedStyle(slider).accentColor);
    await page.$eval('#wavelength-red', (slider) => {
      slider.value = '633';
      slider.dispatchEvent(new Event('input', { bubbles: true }));
    });
    await frame(page);
    const expected = '?nhor=2&Dhor=300&red=100&green=100&wavelengths=633,500,400';
    assert.equal((await compareCanvas(page, renderedPicture(expected))).differing, 0);
    assert.equal(await page.$eval('#wavelengths', (field) => field.value), '633,500,400');
    const colours = await page.$eval('#wavelength-red', (slider) => [getComputedStyle(slider).accentColor,
      slider.nextElementSibling.textContent]);
    assert.notEqual(colours[0], before, 'the slider takes the colour of 633 nm');
    assert.equal(colours[1], '633 nm');
    await page.close();
  });

  test('switches and an emptied field change the light, and settings that contradict each other are refused', async () => {
    const page = await openPage(session, '?aperture=circle&red=100&blue=100&white-light=60');
    await page.click('#physical-brightness');
    await frame(page);
    assert.equal((await compareCanvas(page,
      renderedPicture('?aperture=circle&red=100&blue=100&white-light=60&physical-brightness=1'))).differing, 0);
    // Emptying white light gives the three lights back.
    await page.click('#white-light', { clickCount: 3 });
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Tab');
    await frame(page);
    assert.equal(await page.evaluate(() => location.search), '?aperture=circle&red=100&blue=100&physical-brightness=1');
    assert.equal((await compareCanvas(page,
      renderedPicture('?aperture=circle&red=100&blue=100&physical-brightness=1'))).differing, 0);
    // Full range changes only circles.
    await page.select('#aperture', 'slit');
    await page.click('#full-range');
    await frame(page);
    assert.match(await page.$eval('#message', (m) => m.textContent), /full-range changes only circles/);
    assert.equal(await page.$eval('#full-range', (box) => box.checked), false, 'the box goes back');
    await page.close();
  });
});

test('a screen with two device pixels per CSS pixel gets the picture twice as fine, each pixel a device pixel', async () => {
  const page = await openPage(session, '');
  await page.setViewport({ width: 1280, height: 900, deviceScaleFactor: 2 });
  const query = '?aperture=circle&nhor=2&Dhor=300&red=100&blue=60&curves=intensity&section=10,-4';
  await page.goto(`${session.origin}/${query}`);
  assert.deepEqual(await page.evaluate(() => window.ondixReady), { painted: true });
  assert.equal((await compareCanvas(page, renderedPicture(`${query}&resolution=2`))).differing, 0);
  const shown = await page.$eval('#pattern', (canvas) =>
    (canvas.getBoundingClientRect().width * devicePixelRatio) / canvas.width);
  assert.ok(Number.isInteger(shown) && shown >= 1, `${shown} device pixels per computed pixel`);
  // The address, the section point and the read-out stay in the picture's own pixels.
  assert.equal(await page.evaluate(() => location.search), query);
  assert.equal(await page.$eval('#section', (s) => s.textContent), 'section point x=10 px y=-4 px');
  await page.close();
});

test('a drag with the mouse measures the distance and the angle between its ends', async () => {
  const page = await openPage(session, '?aperture=circle&red=100');
  const box = await page.$eval('#pattern', (canvas) => {
    const rect = canvas.getBoundingClientRect();
    return { left: rect.left, top: rect.top, scale: rect.width / canvas.width };
  });
  const at = (x, y) => [box.left + (168 + x + 0.5) * box.scale, box.top + (148 + y + 0.5) * box.scale];
  await page.mouse.move(...at(-50, 0));
  await page.mouse.down();
  await page.mouse.move(...at(0, 0), { steps: 5 });
  await page.mouse.move(...at(50, 0), { steps: 5 });
  await page.mouse.up();
  // 100 pixels at 19 998 per metre are 5.0005 mm; the two directions, 2.50 mm either side of the axis 1 m away,
  // are 2 atan(0.0025) = 5.0005 mrad apart.
  assert.equal(await page.$eval('#measure', (m) => m.textContent), 'measured: 100.0 px = 5.00 mm, 5.00 mrad apart');
  assert.equal(await page.$eval('#section', (s) => s.textContent), 'no section point', 'a drag fixes no point');
  await page.close();
});
