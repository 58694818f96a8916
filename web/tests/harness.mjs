// What the page tests share: the page served from build-web/site, the system's Chromium driven headless,
// and the pictures ondix-render writes for the same settings.

import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import puppeteer from 'puppeteer-core';
import { startServer } from '../serve.mjs';

const root = resolve(import.meta.dirname ?? new URL('.', import.meta.url).pathname, '..', '..');
export const RENDERER = resolve(root, process.env.ONDIX_RENDER ?? 'build/src/render/ondix-render');
export const SITE = resolve(root, process.env.ONDIX_SITE ?? 'build-web/site');
// The single-file edition lies beside the site's folder.
export const SINGLE_FILE = resolve(SITE, '..', 'ondix.html');
const CHROMIUM = process.env.ONDIX_CHROMIUM ?? '/usr/bin/chromium';
const SWITCHES = new Set(['big', 'noise-filter', 'marks', 'ruler', 'true-colour', 'physical-brightness', 'full-range',
  'auto-exposure', 'no-lens']);

// The served page and a browser; close() ends both, stopServer() only the server (the network gone).
export async function openBrowser() {
  const server = await startServer(SITE);
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    // Tests run as root in CI, where Chromium's sandbox cannot start.
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--force-device-scale-factor=1'],
  });
  const origin = `http://127.0.0.1:${server.address().port}`;
  return {
    origin,
    browser,
    async stopServer() {
      server.closeAllConnections();
      await new Promise((done) => server.close(() => done()));
    },
    async close() {
      await browser.close();
      if (server.listening) await this.stopServer();
    },
  };
}

// A blank tab of its own, with its own storage: each page test starts as a first visit, and the service worker
// one tab installs comes and goes with that tab.
export async function newTab(session) {
  const context = await againIfSessionLost(() => session.browser.createBrowserContext());
  const page = await againIfSessionLost(() => context.newPage());
  const close = page.close.bind(page);
  page.close = async () => {
    await close();
    // A context whose closing was answered with a lost session may be gone already: then it is closed.
    await againIfSessionLost(() => context.close()).catch((error) => {
      if (!/Failed to find context/.test(error.message)) throw error;
    });
  };
  return page;
}

// Chromium now and then answers a command for a tab or a context with "Session with given id not found" when
// a service worker's debugging session has just ended (puppeteer attaches to every worker); the command itself
// is sound and is sent again.
async function againIfSessionLost(command) {
  for (let attempt = 1; ; ++attempt) {
    try {
      return await command();
    } catch (error) {
      if (attempt === 3 || !/Session with given id not found/.test(error.message)) throw error;
    }
  }
}

// A new tab on the page with the query; every address it asks for is kept in `requests`.
export async function openPage(session, query = '') {
  const page = await newTab(session);
  await page.setViewport({ width: 1280, height: 900 });
  page.requests = [];
  page.errors = [];
  page.on('request', (request) => page.requests.push(request.url()));
  page.on('pageerror', (error) => page.errors.push(error.message));
  await page.goto(`${session.origin}/${query}`);
  page.ready = await page.evaluate(() => window.ondixReady);
  return page;
}

// The renderer's command line for the page's settings: "red=100" is --red=100, "big=1" is --big. The page's
// image=1 is the renderer's --image with a file, which renderedImage gives.
export function rendererArguments(query) {
  const args = [];
  for (const [name, value] of new URLSearchParams(query)) {
    if (name === 'image') continue;
    if (SWITCHES.has(name)) {
      if (value !== '0') args.push(`--${name}`);
    } else {
      args.push(`--${name}=${value}`);
    }
  }
  return args;
}

// The picture ondix-render writes for the settings, as width, height and RGB bytes; `extra` are further
// arguments (a mask's file).
export function renderedPicture(query, extra = []) {
  return inTemporaryFolder((folder) => {
    const file = join(folder, 'picture.ppm');
    execFileSync(RENDERER, [...rendererArguments(query), ...extra, '-o', file], { cwd: folder, stdio: ['ignore', 'pipe', 'pipe'] });
    return readPpm(readFileSync(file));
  });
}

// The picture and the image behind the second lens that ondix-render writes for the settings with --image, each
// as renderedPicture gives it.
export function renderedPictureAndImage(query) {
  return inTemporaryFolder((folder) => {
    const [picture, image] = [join(folder, 'picture.ppm'), join(folder, 'image.ppm')];
    execFileSync(RENDERER, [...rendererArguments(query), '-o', picture, `--image=${image}`],
      { cwd: folder, stdio: ['ignore', 'pipe', 'pipe'] });
    return { picture: readPpm(readFileSync(picture)), image: readPpm(readFileSync(image)) };
  });
}

// The two graph pictures ondix-render's --graphs writes for the settings (which name the curves), as PNG bytes.
export function renderedGraphs(query) {
  return inTemporaryFolder((folder) => {
    const prefix = join(folder, 'graph');
    execFileSync(RENDERER, [...rendererArguments(query), `--graphs=${prefix}`], { cwd: folder, stdio: ['ignore', 'pipe', 'pipe'] });
    return { x: readFileSync(`${prefix}-x.png`), y: readFileSync(`${prefix}-y.png`) };
  });
}

function inTemporaryFolder(work) {
  const folder = mkdtempSync(join(tmpdir(), 'ondix-web-'));
  try {
    return work(folder);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// Compares a canvas with a PNG inside the page: its size, how many pixels differ and the first one.
export async function compareCanvasWithPng(page, png, canvasId) {
  return page.evaluate(async (id, encoded) => {
    const bytes = Uint8Array.from(atob(encoded), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const reference = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    reference.drawImage(bitmap, 0, 0);
    const canvas = document.getElementById(id);
    if (canvas.width !== bitmap.width || canvas.height !== bitmap.height)
      return { size: `${canvas.width}x${canvas.height}, not ${bitmap.width}x${bitmap.height}`, differing: -1 };
    const expected = reference.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let differing = 0;
    let first = null;
    for (let i = 0; i < shown.length; i += 4) {
      if (shown[i] !== expected[i] || shown[i + 1] !== expected[i + 1] || shown[i + 2] !== expected[i + 2]) {
        const pixel = i / 4;
        first ??= { x: pixel % canvas.width, y: Math.floor(pixel / canvas.width), canvas: [...shown.slice(i, i + 3)],
          renderer: [...expected.slice(i, i + 3)] };
        ++differing;
      }
    }
    return { size: `${canvas.width}x${canvas.height}`, differing, first };
  }, canvasId, Buffer.from(png).toString('base64'));
}

function readPpm(bytes) {
  // "P6", width, height, 255, one blank, then the pixels.
  const fields = [];
  let at = 0;
  while (fields.length < 4) {
    while (/\s/.test(String.fromCharCode(bytes[at]))) ++at;
    const start = at;
    while (!/\s/.test(String.fromCharCode(bytes[at]))) ++at;
    fields.push(bytes.subarray(start, at).toString('latin1'));
  }
  const [magic, width, height] = fields;
  if (magic !== 'P6') throw new Error(`not a binary PPM: ${magic}`);
  return { width: Number(width), height: Number(height), rgb: bytes.subarray(at + 1) };
}

// Compares the canvas with a picture inside the page: its size, how many pixels differ by more than
// `tolerance` levels in a channel, and the first one.
export async function compareCanvas(page, picture, canvasId = 'pattern', tolerance = 0) {
  return page.evaluate(
    (id, width, height, encoded, tolerance) => {
      const canvas = document.getElementById(id);
      if (canvas.width !== width || canvas.height !== height)
        return { size: `${canvas.width}x${canvas.height}`, differing: -1 };
      const expected = Uint8Array.from(atob(encoded), (c) => c.charCodeAt(0));
      const shown = canvas.getContext('2d').getImageData(0, 0, width, height).data;
      let differing = 0;
      let first = null;
      for (let pixel = 0; pixel < width * height; ++pixel) {
        const a = [shown[pixel * 4], shown[pixel * 4 + 1], shown[pixel * 4 + 2]];
        const b = [expected[pixel * 3], expected[pixel * 3 + 1], expected[pixel * 3 + 2]];
        if (a.some((level, c) => Math.abs(level - b[c]) > tolerance)) {
          if (!first) first = { x: pixel % width, y: Math.floor(pixel / width), canvas: a, renderer: b };
          ++differing;
        }
      }
      return { size: `${width}x${height}`, differing, first };
    },
    canvasId,
    picture.width,
    picture.height,
    Buffer.from(picture.rgb).toString('base64'),
    tolerance,
  );
}

// Counts the canvas pixels of one colour, [r, g, b].
export async function countColour(page, canvasId, colour) {
  return page.evaluate(
    (id, [r, g, b]) => {
      const canvas = document.getElementById(id);
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      let count = 0;
      for (let i = 0; i < data.length; i += 4) if (data[i] === r && data[i + 1] === g && data[i + 2] === b) ++count;
      return count;
    },
    canvasId,
    colour,
  );
}
