// Engine speed in the browser beside the native engine: `node web/bench.mjs` after ./build.sh web and a
// plain build with bench_engine. The same pictures as bench/bench_engine.cpp (big size, all three lights
// at 100 %, exposure 10, 100 µm apertures 500 µm apart, single and 5 × 5), made by the page's module in
// headless Chromium; how long the page takes from its address to the painted picture; and how long a moved
// slider takes to the new pixels on the canvas.

import { execFileSync } from 'node:child_process';
import { resolve } from 'node:path';
import { openBrowser, openPage } from './tests/harness.mjs';

const root = resolve(new URL('.', import.meta.url).pathname, '..');
const NATIVE = resolve(root, process.env.ONDIX_BENCH ?? 'build/bench/ondix_bench');
const KINDS = { 0: 'slit', 1: 'circle', 2: 'rectangle' };

function nativeMilliseconds() {
  const report = JSON.parse(execFileSync(NATIVE, ['--benchmark_filter=BM_(Photo|Dot)/', '--benchmark_format=json'],
    { stdio: ['ignore', 'pipe', 'ignore'] }));
  const times = new Map();
  for (const run of report.benchmarks) {
    const [name, kind, count] = run.name.split('/');
    const scale = { ns: 1e-6, us: 1e-3, ms: 1 }[run.time_unit];
    times.set(`${name === 'BM_Photo' ? 'photo' : 'dot'} ${KINDS[kind]} ${count}`, run.real_time * scale);
  }
  return times;
}

async function webMilliseconds(page, type, aperture, count) {
  return page.evaluate(async (settings) => {
    const { default: create } = await import('./ondix-engine.mjs');
    const engine = await create();
    engine._ondixReset();
    for (const [name, value] of Object.entries(settings)) engine.ccall('ondixSet', 'string', ['string', 'string'], [name, value]);
    engine._ondixMake(); // the first picture grows the memory
    const times = [];
    for (let run = 0; run < 15; ++run) {
      const start = performance.now();
      engine._ondixMake();
      times.push(performance.now() - start);
    }
    times.sort((a, b) => a - b);
    return times[7];
  }, { type, aperture, nhor: String(count), nver: String(count), red: '100', green: '100', blue: '100', exposure: '10', big: '1' });
}

// From an input event on a control to the new picture on the canvas, as a user moving a slider meets it: the
// median over many moves of the time until the handler has put the new pixels on the canvas, until the
// browser's next frame (which shows them), and the engine's own part of it. The picture is PHOTO at normal
// size with three lights and a fixed section point, so that its graphs are drawn again too.
async function inputToPixels(page) {
  return page.evaluate(async () => {
    const slider = document.getElementById('red-slider');
    const canvas = document.getElementById('pattern');
    const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
    const handled = [];
    const framed = [];
    for (let move = 0; move < 41; ++move) {
      await new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
      const before = canvas.getContext('2d').getImageData(168, 148, 1, 1).data[0];
      slider.value = String(40 + (move % 2) * 50);
      const start = performance.now();
      slider.dispatchEvent(new Event('input', { bubbles: true }));
      handled.push(performance.now() - start);
      await new Promise((done) => requestAnimationFrame(() => done()));
      framed.push(performance.now() - start);
      if (canvas.getContext('2d').getImageData(168, 148, 1, 1).data[0] === before) throw new Error('no new picture');
    }
    const engine = [];
    const { default: create } = await import('./ondix-engine.mjs');
    const module = await create();
    module._ondixReset();
    for (const [name, value] of [['red', '90'], ['green', '60'], ['blue', '30']])
      module.ccall('ondixSet', 'string', ['string', 'string'], [name, value]);
    for (let run = 0; run < 41; ++run) {
      const start = performance.now();
      module._ondixMake();
      engine.push(performance.now() - start);
    }
    return { handled: median(handled), framed: median(framed), engine: median(engine) };
  });
}

const native = nativeMilliseconds();
const session = await openBrowser();
const page = await openPage(session, '');
console.log('picture                 native ms   browser ms   ratio');
for (const type of ['photo', 'dot']) {
  for (const aperture of ['slit', 'rectangle', 'circle']) {
    for (const count of [1, 5]) {
      const web = await webMilliseconds(page, type, aperture, count);
      const base = native.get(`${type} ${aperture} ${count}`);
      const name = `${type} ${aperture} ${count === 1 ? 'single' : '5x5'}`.padEnd(22);
      console.log(`${name} ${base.toFixed(2).padStart(9)} ${web.toFixed(2).padStart(12)} ${(web / base).toFixed(2).padStart(7)}`);
    }
  }
}
const loads = [];
for (let run = 0; run < 5; ++run) {
  const tab = await openPage(session, '?aperture=circle&nhor=3&nver=3&dhor=60&Dhor=180&Dver=180&red=100&green=60&blue=30&exposure=5&type=dot&big=1&noise-filter=1');
  // The page's own clock starts when the browser begins to load it.
  loads.push(await tab.evaluate(() => window.ondixReady.then(() => window.ondixPaintedAt)));
  await tab.close();
}
loads.sort((a, b) => a - b);
console.log(`page from its address to the painted picture (median of 5): ${loads[2].toFixed(0)} ms after the load began`);
// The first paint and where its time goes: the page's files, the engine's WebAssembly compiled and started,
// the first picture made and painted.
const first = [];
for (let run = 0; run < 5; ++run) {
  const tab = await openPage(session, '?red=100&green=60&blue=30');
  first.push(await tab.evaluate(() => {
    const loaded = (file) => performance.getEntriesByType('resource').find((entry) => entry.name.endsWith(file))?.responseEnd;
    return { files: Math.max(loaded('app.js'), loaded('ondix-engine.mjs'), loaded('ondix-engine.wasm')),
      engine: window.ondixEngineReadyAt, painted: window.ondixPaintedAt };
  }));
  await tab.close();
}
first.sort((a, b) => a.painted - b.painted);
const { files, engine, painted } = first[2];
console.log(`first paint of a normal PHOTO picture (median of 5): ${painted.toFixed(0)} ms after the load began:`
  + ` files loaded at ${files.toFixed(0)} ms, engine ready at ${engine.toFixed(0)} ms, the picture made and painted`
  + ` in ${(painted - engine).toFixed(0)} ms`);
const moving = await openPage(session, '?red=90&green=60&blue=30&curves=intensity&section=20,-10');
const input = await inputToPixels(moving);
await moving.close();
console.log('from an input event to the new picture, PHOTO at normal size with its graphs (median of 41 moves):');
console.log(`  new pixels on the canvas ${input.handled.toFixed(1)} ms, at the next frame ${input.framed.toFixed(1)} ms;`
  + ` the engine alone ${input.engine.toFixed(1)} ms`);
await session.close();
