// For the same settings the page's canvas holds exactly the pixels ondix-render writes.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { compareCanvas, openBrowser, openPage, renderedPicture } from './harness.mjs';

// Every aperture kind in PHOTO and DOT, normal and big, and the options that act on the finished picture.
const SETTINGS = [
  ['one slit, red', '?red=100'],
  ['three slits, three lights, DOT', '?nhor=3&Dhor=300&red=100&green=60&blue=30&type=dot'],
  ['slit array, big', '?nhor=5&dhor=40&Dhor=200&green=100&big=1'],
  ['slit, magnification 1, exposure 10', '?dhor=20&red=80&blue=100&magnification=1&exposure=10'],
  ['rectangle, PHOTO', '?aperture=rectangle&dhor=60&dver=140&red=100&green=100'],
  ['rectangle array, DOT with noise', '?aperture=rectangle&nhor=2&nver=3&Dhor=400&Dver=300&red=50&blue=70&type=dot'],
  ['rectangle, DOT, noise filter, big', '?aperture=rectangle&nhor=2&Dhor=240&dhor=80&green=100&type=dot&noise-filter=1&big=1'],
  ['circle, PHOTO', '?aperture=circle&red=100&green=50&blue=100'],
  ['circle array from the issue, DOT, big',
    '?aperture=circle&nhor=3&nver=3&dhor=60&Dhor=180&Dver=180&red=100&green=60&blue=30&exposure=5&type=dot&big=1&noise-filter=1'],
  ['circle past the Bessel table, magnification 1', '?aperture=circle&dhor=160&blue=100&magnification=1'],
  ['circle, DOT, magnification 10', '?aperture=circle&nhor=2&Dhor=300&red=100&type=dot&magnification=10'],
  ['display gamma', '?aperture=circle&red=100&green=30&gamma=0.5'],
  ['theory marks', '?nhor=3&Dhor=200&red=100&blue=100&marks=1'],
  ['theory marks of a circle, big', '?aperture=circle&green=100&marks=1&big=1'],
  ['millimetre ruler', '?aperture=rectangle&red=100&ruler=1&magnification=5'],
  ['every aid at once, big', '?nhor=2&Dhor=400&red=100&green=100&gamma=0.6&marks=1&ruler=1&big=1&type=dot'],
  ['all lights at 0: a dark picture', '?aperture=rectangle'],
  ['values beyond the controls, as a pattern file can bring', '?nhor=7&red=150&exposure=12'],
  ['sizes and magnification 0, as only a damaged pattern file brings',
    '?aperture=rectangle&nhor=9&nver=4&dhor=0&Dhor=0&red=200&exposure=40&type=dot&magnification=0'],
  ['saturated DOT circles, big', '?aperture=circle&nhor=6&nver=6&red=65535&green=300&exposure=65535&type=dot&big=1'],
  // The chosen light.
  ['chosen wavelengths', '?nhor=3&Dhor=300&red=100&green=100&blue=100&wavelengths=633,532,450'],
  ['true colours of chosen wavelengths, DOT', '?aperture=circle&red=100&blue=80&wavelengths=700,550,420&true-colour=1&type=dot'],
  ['white light', '?aperture=rectangle&nhor=2&Dhor=300&white-light=80'],
  ['physical brightness with auto exposure', '?aperture=circle&red=100&green=100&physical-brightness=1&auto-exposure=1'],
  ['exposure stops', '?nhor=2&Dhor=400&green=100&exposure-stops=-1.5'],
  ['full range of circles, big', '?aperture=circle&dhor=160&blue=100&magnification=1&full-range=1&big=1'],
  ['a finer picture', '?aperture=circle&nhor=2&Dhor=300&red=100&blue=60&resolution=2'],
];

describe('the canvas holds the renderer\'s picture', () => {
  let session;
  before(async () => {
    session = await openBrowser();
  });
  after(async () => {
    await session?.close();
  });

  for (const [name, query] of SETTINGS) {
    test(name, async () => {
      const page = await openPage(session, query);
      assert.deepEqual(page.ready, { painted: true });
      const result = await compareCanvas(page, renderedPicture(query));
      assert.deepEqual(result, { size: result.size, differing: 0, first: null }, `${query}: ${JSON.stringify(result)}`);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});
