// The page as a user meets it: its controls change the picture, a fixed point draws the graphs, the
// read-out follows the pointer and the keyboard, bad addresses are refused in words, and the page asks
// for nothing outside its own files.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { compareCanvas, countColour, openBrowser, openPage, renderedPicture } from './harness.mjs';

const RED = [255, 0, 0];
const GREEN = [0, 128, 0];
const BLUE = [0, 0, 255];
const BLACK = [0, 0, 0];

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session?.close();
});

// Waits until the page has painted the picture after a control changed (the engine runs synchronously
// in the change handler, so one animation frame is enough).
async function settled(page) {
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
}

async function clickPicture(page, x, y) {
  const box = await page.$eval('#pattern', (canvas) => {
    const rect = canvas.getBoundingClientRect();
    return { left: rect.left, top: rect.top, scale: rect.width / canvas.width };
  });
  await page.mouse.click(box.left + (x + 0.5) * box.scale, box.top + (y + 0.5) * box.scale);
}

const text = (page, selector) => page.$eval(selector, (element) => element.textContent);

describe('the controls change the picture to the renderer\'s picture of the new settings', () => {
  // [what, the address, how the control is changed, the settings the picture must then show]
  const CHANGES = [
    ['aperture list', '?red=100', (page) => page.select('#aperture', 'circle'), '?red=100&aperture=circle'],
    ['DOT button', '?aperture=rectangle&green=100', (page) => page.click('input[name=type][value=dot]'),
      '?aperture=rectangle&green=100&type=dot'],
    ['big button', '?nhor=2&Dhor=300&blue=100', (page) => page.click('input[name=big][value="1"]'),
      '?nhor=2&Dhor=300&blue=100&big=1'],
    ['noise filter box', '?aperture=rectangle&red=100&type=dot', (page) => page.click('#noise-filter'),
      '?aperture=rectangle&red=100&type=dot&noise-filter=1'],
    ['typed percentage', '?red=100', async (page) => {
      await page.click('#green', { clickCount: 3 });
      await page.keyboard.type('70');
      await page.keyboard.press('Tab');
    }, '?red=100&green=70'],
    ['magnification arrow key', '?aperture=circle&red=100', async (page) => {
      await page.focus('#magnification');
      await page.keyboard.press('ArrowUp');
    }, '?aperture=circle&red=100&magnification=4'],
    ['theory marks box', '?nhor=3&Dhor=300&red=100', (page) => page.click('#marks'), '?nhor=3&Dhor=300&red=100&marks=1'],
    ['ruler box', '?aperture=circle&blue=100', (page) => page.click('#ruler'), '?aperture=circle&blue=100&ruler=1'],
  ];

  for (const [what, query, change, expected] of CHANGES) {
    test(what, async () => {
      const page = await openPage(session, query);
      await change(page);
      await settled(page);
      const result = await compareCanvas(page, renderedPicture(expected));
      assert.equal(result.differing, 0, JSON.stringify(result));
      // The address follows, so the link shares the new picture.
      const address = new URLSearchParams(await page.evaluate(() => location.search));
      for (const [name, value] of new URLSearchParams(expected)) assert.equal(address.get(name), value, name);
      await page.close();
    });
  }

  test('Negative inverts every channel and a second press restores the picture', async () => {
    const page = await openPage(session, '?aperture=circle&red=100&blue=40');
    const picture = renderedPicture('?aperture=circle&red=100&blue=40');
    await page.click('#negative');
    const inverted = { ...picture, rgb: picture.rgb.map((c) => 255 - c) };
    assert.equal((await compareCanvas(page, inverted)).differing, 0);
    assert.equal(await page.$eval('#negative', (b) => b.getAttribute('aria-pressed')), 'true');
    await page.click('#negative');
    assert.equal((await compareCanvas(page, picture)).differing, 0);
    await page.close();
  });

  test('Negative and the section point survive in the link', async () => {
    const query = '?aperture=circle&red=100&curves=intensity&section=10,-4&negative=1';
    const page = await openPage(session, query);
    const picture = renderedPicture('?aperture=circle&red=100');
    assert.equal((await compareCanvas(page, { ...picture, rgb: picture.rgb.map((c) => 255 - c) })).differing, 0);
    assert.equal(await text(page, '#section'), 'section point x=10 px y=-4 px');
    assert.equal(await page.evaluate(() => location.search), query);
    await page.click('#negative');
    assert.equal(await page.evaluate(() => location.search), '?aperture=circle&red=100&curves=intensity&section=10,-4');
    await page.close();
  });

  test('a refused control value keeps the picture, says why and goes back to its last good value', async () => {
    const page = await openPage(session, '?red=100');
    await page.click('#nhor', { clickCount: 3 });
    await page.keyboard.type('-3');
    await page.keyboard.press('Tab');
    await settled(page);
    assert.match(await text(page, '#message'), /nhor must lie between 0 and 65535, not -3/);
    assert.equal(await page.$eval('#message', (m) => m.hidden), false);
    assert.equal((await compareCanvas(page, renderedPicture('?red=100'))).differing, 0);
    assert.equal(await page.$eval('#nhor', (field) => field.value), '1');
    assert.equal(await page.evaluate(() => location.search), '?red=100');
    await page.close();
  });
});

describe('graphs through a clicked point', () => {
  // [what, the address, colours that must be drawn in the row graph, colours that must not]
  const GRAPHS = [
    ['intensity of two lights', '?nhor=3&Dhor=300&red=100&blue=100', [RED, BLUE], [GREEN, BLACK]],
    ['form factor of one light', '?aperture=rectangle&green=100&curves=form', [GREEN], [RED, BLUE, BLACK]],
    ['grating factor of circles', '?aperture=circle&nhor=2&Dhor=300&red=100&curves=grating', [RED], [GREEN, BLUE]],
    ['average colour intensity', '?aperture=circle&red=100&green=100&curves=average', [BLACK], [RED, GREEN, BLUE]],
  ];

  for (const [what, query, drawn, absent] of GRAPHS) {
    test(what, async () => {
      const page = await openPage(session, query.replace(/&curves=\w+/, ''));
      const curves = new URLSearchParams(query).get('curves');
      if (curves) await page.select('#curves', curves);
      await clickPicture(page, 168 + 10, 148 - 5);
      assert.equal(await text(page, '#section'), 'section point x=10 px y=-5 px');
      for (const colour of drawn) assert.ok((await countColour(page, 'graph-x', colour)) > 20, `${colour} drawn`);
      for (const colour of absent) assert.equal(await countColour(page, 'graph-x', colour), 0, `${colour} absent`);
      assert.ok((await countColour(page, 'graph-y', drawn[0])) > 20, 'the column graph drawn');
      assert.ok((await countColour(page, 'graph-x', [128, 0, 128])) > 100, 'the grid drawn');
      const address = new URLSearchParams(await page.evaluate(() => location.search));
      assert.equal(address.get('section'), '10,-5');
      await page.close();
    });
  }

  test('a link with a section point draws the graphs at once; a second click lets the point go', async () => {
    const page = await openPage(session, '?red=100&curves=intensity&section=-20,0');
    assert.equal(await text(page, '#section'), 'section point x=-20 px y=0 px');
    assert.ok((await countColour(page, 'graph-x', RED)) > 20);
    // 168 and 148 pixels at 19 998 pixels per metre.
    assert.equal(await text(page, '#scales'), 'Xmax=8.4mm Ymax=7.4mm');
    await page.select('#curves', 'average');
    assert.equal(await countColour(page, 'graph-x', RED), 0);
    assert.ok((await countColour(page, 'graph-x', BLACK)) > 20);
    const search = () => page.evaluate(() => location.search);
    assert.equal(await search(), '?red=100&curves=average&section=-20,0');
    await clickPicture(page, 5, 5);
    assert.equal(await text(page, '#section'), 'no section point');
    assert.equal(await search(), '?red=100');
    await page.close();
  });

  test('the big picture shows no graphs, as in the desktop program', async () => {
    const page = await openPage(session, '?red=100&big=1&curves=intensity');
    assert.equal(await page.$eval('#graph-x', (c) => getComputedStyle(c).display), 'none');
    await page.close();
  });
});

describe('the read-out', () => {
  // [picture point, read-out]: the centre of 336 × 297 is (168, 148), of 470 × 416 (235, 208).
  const POINTS = [
    ['', [168, 148], 'x= 0 px y= 0 px'],
    ['', [0, 0], 'x= -168 px y= -148 px'],
    ['', [335, 296], 'x= 167 px y= 148 px'],
    ['&big=1', [0, 0], 'x= -235 px y= -208 px'],
  ];
  for (const [size, [x, y], expected] of POINTS) {
    test(`pointer at (${x}, ${y})${size ? ' on the big picture' : ''}`, async () => {
      const page = await openPage(session, `?red=100${size}`);
      const box = await page.$eval('#pattern', (canvas) => {
        const rect = canvas.getBoundingClientRect();
        return { left: rect.left, top: rect.top, scale: rect.width / canvas.width };
      });
      await page.mouse.move(box.left + (x + 0.5) * box.scale, box.top + (y + 0.5) * box.scale);
      assert.equal(await text(page, '#pointer'), expected);
      await page.close();
    });
  }

  test('with the ruler on it gives millimetres, milliradians and each light\'s intensity', async () => {
    const page = await openPage(session, '?aperture=circle&red=100&blue=50&ruler=1');
    const box = await page.$eval('#pattern', (canvas) => {
      const rect = canvas.getBoundingClientRect();
      return { left: rect.left, top: rect.top, scale: rect.width / canvas.width };
    });
    const moveTo = (x, y) => page.mouse.move(box.left + (168 + x + 0.5) * box.scale, box.top + (148 + y + 0.5) * box.scale);
    await moveTo(0, 0);
    assert.equal(await text(page, '#measure'),
      'x = 0 px = 0.00 mm, θx = 0.00 mrad; y = 0 px = 0.00 mm, θy = 0.00 mrad; I / I(centre): red 1.000, green off, blue 1.000');
    // 100 pixels at 19 998 pixels per metre lie 5.0005 mm from the axis, atan(0.0050005) = 5.0005 mrad.
    await moveTo(100, -40);
    assert.match(await text(page, '#measure'), /^x = 100 px = 5\.00 mm, θx = 5\.00 mrad; y = -40 px = -2\.00 mm, θy = -2\.00 mrad; /);
    await page.close();
  });

  test('the read-out\'s intensity is dark on the first dark ring of the Airy pattern', async () => {
    // sin θ = 1.22 λ / d puts red's first dark ring of a 100 µm circle 9.76 mrad out: 65 pixels at magnification 1.
    // Blue lies near its second bright ring there, weak but not dark.
    const page = await openPage(session, '?aperture=circle&red=100&blue=100&ruler=1&magnification=1');
    const box = await page.$eval('#pattern', (canvas) => {
      const rect = canvas.getBoundingClientRect();
      return { left: rect.left, top: rect.top, scale: rect.width / canvas.width };
    });
    await page.mouse.move(box.left + (168 + 65 + 0.5) * box.scale, box.top + (148 + 0.5) * box.scale);
    const [red, blue] = (await text(page, '#measure')).match(/red ([\d.]+), green off, blue ([\d.]+)/).slice(1).map(Number);
    assert.equal(red, 0);
    assert.ok(blue >= 0.001 && blue < 0.02, `blue ${blue}`);
    await page.close();
  });

  test('a tap on a touch screen fixes the section point', async () => {
    const page = await openPage(session, '?aperture=rectangle&blue=100');
    await page.setViewport({ width: 400, height: 800, hasTouch: true, isMobile: true });
    const box = await page.$eval('#pattern', (canvas) => {
      const rect = canvas.getBoundingClientRect();
      return { left: rect.left, top: rect.top, scale: rect.width / canvas.width };
    });
    // A touch lands on whole CSS pixels: the picture pixel under it is the one expected.
    const [x, y] = [Math.round(box.left + 198.5 * box.scale), Math.round(box.top + 148.5 * box.scale)];
    await page.touchscreen.tap(x, y);
    const expected = [Math.floor((x - box.left) / box.scale) - 168, Math.floor((y - box.top) / box.scale) - 148];
    assert.equal(await text(page, '#section'), `section point x=${expected[0]} px y=${expected[1]} px`);
    assert.ok((await countColour(page, 'graph-x', BLUE)) > 20);
    await page.close();
  });

  test('the keyboard moves the cursor and fixes the section point', async () => {
    const page = await openPage(session, '?aperture=circle&red=100');
    await page.focus('#pattern');
    for (const key of ['ArrowRight', 'ArrowRight', 'ArrowDown']) await page.keyboard.press(key);
    await page.keyboard.down('Shift');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.up('Shift');
    assert.equal(await text(page, '#pointer'), 'x= -8 px y= 1 px');
    await page.keyboard.press('Enter');
    assert.equal(await text(page, '#section'), 'section point x=-8 px y=1 px');
    assert.ok((await countColour(page, 'graph-x', RED)) > 20);
    await page.close();
  });
});

describe('bad addresses are refused with a visible message', () => {
  const BAD = [
    ['?red=abc', 'red needs a whole number, not "abc"'],
    ['?red=100&green=-5', 'green must lie between 0 and 65535, not -5'],
    ['?red=65536', 'red must lie between 0 and 65535, not 65536'],
    ['?aperture=triangle&red=100', 'aperture takes one of circle, rectangle, slit, not "triangle"'],
    ['?type=grain', 'type takes one of dot, photo, not "grain"'],
    ['?big=yes&red=100', 'big takes 1 (on) or 0 (off), not "yes"'],
    ['?gamma=0.1&red=100', 'gamma must lie between 0.2 and 1, not 0.1'],
    ['?gamma=,5&red=100', 'gamma needs a number such as 0.5, not ",5"'],
    ['?section=12&red=100', 'section needs X,Y in pixels from the centre, not "12"'],
    ['?o=out.png&red=100', 'unknown setting "o"'],
    ['?red=', 'red needs a whole number, not ""'],
    // A NUL would end the text where the engine reads it, making "1%000" a 1.
    ['?red=1%000', 'red holds a NUL character (%00), which no setting takes'],
    ['?re%00d=100', 're%00d holds a NUL character (%00)'],
    ['?red=100&section=168,0', 'section must lie inside the picture, X from -168 to 167 and Y from -148 to 148, not 168,0'],
    ['?red=100&big=1&section=0,-149', 'section must lie inside the picture, X from -168 to 167 and Y from -148 to 148, not 0,-149'],
    ['?red=100&negative=yes', 'negative takes 1 (on) or 0 (off), not "yes"'],
  ];
  for (const [query, message] of BAD) {
    test(query, async () => {
      const page = await openPage(session, query);
      assert.equal(page.ready.painted, false);
      assert.ok(page.ready.message.includes(message), page.ready.message);
      const shown = await page.$eval('#message', (m) => ({ hidden: m.hidden, text: m.textContent, visible: m.offsetHeight > 0 }));
      assert.deepEqual({ hidden: shown.hidden, visible: shown.visible }, { hidden: false, visible: true });
      assert.ok(shown.text.includes(message));
      await page.close();
    });
  }

  test('a long refusal wraps and is cut to a few lines', async () => {
    const page = await openPage(session, `?red=100&aperture=${'hexagon'.repeat(2000)}`);
    const shown = await page.$eval('#message', (m) => ({
      lines: m.getBoundingClientRect().height / parseFloat(getComputedStyle(m).lineHeight),
      wide: m.scrollWidth > m.clientWidth || document.documentElement.scrollWidth > innerWidth,
      length: m.textContent.length,
    }));
    assert.ok(shown.lines <= 5.5 && !shown.wide && shown.length < 400, JSON.stringify(shown));
    await page.close();
  });

  test('a refused link is not half applied: the next change starts from the start-up settings', async () => {
    const page = await openPage(session, '?red=100&aperture=circle&nhor=abc');
    assert.equal(page.ready.painted, false);
    assert.equal(await page.$eval('#aperture', (list) => list.value), 'slit');
    await page.select('#aperture', 'rectangle');
    await page.click('#green', { clickCount: 3 });
    await page.keyboard.type('50');
    await page.keyboard.press('Tab');
    await settled(page);
    assert.equal((await compareCanvas(page, renderedPicture('?aperture=rectangle&green=50'))).differing, 0);
    assert.equal(await page.evaluate(() => location.search), '?aperture=rectangle&green=50');
    await page.close();
  });

  test('two refusals are both named', async () => {
    const page = await openPage(session, '?red=x&nhor=y');
    assert.match(page.ready.message, /red needs a whole number.*nhor needs a whole number/);
    await page.close();
  });
});

describe('the page itself', () => {
  test('asks for nothing outside its own files', async () => {
    const page = await openPage(session, '?aperture=circle&red=100&curves=intensity&section=5,5');
    await page.click('#download');
    await settled(page);
    const outside = page.requests.filter((url) => !url.startsWith(session.origin) && !url.startsWith('blob:'));
    assert.deepEqual(outside, []);
    await page.close();
  });

  test('the downloaded PNG holds the picture as shown', async () => {
    const page = await openPage(session, '?aperture=rectangle&red=100&green=50&type=dot');
    await page.click('#negative');
    const downloaded = await page.evaluate(async () => {
      const link = await new Promise((done) => {
        HTMLAnchorElement.prototype.click = function () {
          done({ href: this.href, name: this.download });
        };
        document.getElementById('download').click();
      });
      const bitmap = await createImageBitmap(await (await fetch(link.href)).blob());
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      const png = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      const shown = document.getElementById('pattern').getContext('2d').getImageData(0, 0, 336, 297).data;
      return { name: link.name, width: bitmap.width, same: png.every((value, i) => value === shown[i]) };
    });
    assert.deepEqual(downloaded, { name: 'ondix-rectangle-dot.png', width: 336, same: true });
    await page.close();
  });

  test('every control has a name for a screen reader', async () => {
    const page = await openPage(session, '?red=100');
    const nameless = await page.evaluate(() =>
      [...document.querySelectorAll('input, select, button, canvas[role=img], a')]
        .filter((element) => {
          const labelled = element.labels?.length > 0 || element.getAttribute('aria-label');
          return !labelled && !element.textContent.trim();
        })
        .map((element) => element.outerHTML));
    assert.deepEqual(nameless, []);
    await page.close();
  });

  test('fits a phone screen without scrolling sideways, and a projector enlarges the picture crisply', async () => {
    const page = await openPage(session, '?aperture=circle&red=100');
    await page.setViewport({ width: 360, height: 740 });
    await settled(page);
    const phone = await page.evaluate(() => ({
      overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
      width: document.getElementById('pattern').getBoundingClientRect().width,
    }));
    assert.deepEqual(phone, { overflow: 0, width: 336 });
    await page.setViewport({ width: 1920, height: 1080 });
    await settled(page);
    const projector = await page.$eval('#pattern', (c) => c.getBoundingClientRect().width / c.width);
    assert.ok(Number.isInteger(projector) && projector >= 2, `scale ${projector}`);
    await page.close();
  });
});
