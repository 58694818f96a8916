// The Ondix web page: the settings of the address and of the controls go to the engine (WebAssembly), its
// picture goes pixel for pixel onto the canvas, and a fixed section point draws the two graphs.

import createOndixEngine from './ondix-engine.mjs';

// The start-up values of the settings, as the desktop program and ondix-render start.
const START = {
  aperture: 'slit', nhor: '1', nver: '1', dhor: '100', dver: '100', Dhor: '500', Dver: '500',
  red: '0', green: '0', blue: '0', magnification: '3', exposure: '3',
  type: 'photo', big: '0', 'noise-filter': '0', marks: '0', ruler: '0', gamma: '1', curves: 'intensity', scale: '100',
};
const GRAPH_KINDS = { intensity: 0, form: 1, grating: 2, average: 4 };
const CURVE_COLOURS = [[255, 0, 0], [0, 128, 0], [0, 0, 255], [0, 0, 0]];
const CURVE_DASHES = { 0: [], 1: [6, 3], 2: [8, 3, 2, 3], 4: [] };
const SILVER = [192, 192, 192];
const GRID = [128, 0, 128];

const $ = (id) => document.getElementById(id);

// Nearest integer, a tie going to the even neighbour, as the desktop program rounds (148.5 gives 148).
function roundHalfEven(x) {
  const r = Math.round(x);
  return Math.abs(x % 1) === 0.5 && r % 2 !== 0 ? r - 1 : r;
}

// The engine in its module: settings by name, the picture and the graph values out of its memory.
class Engine {
  constructor(module) {
    this.module = module;
    this.reset = module.cwrap('ondixReset', null, []);
    this.set = module.cwrap('ondixSet', 'string', ['string', 'string']);
    this.makePicture = module.cwrap('ondixMake', 'number', []);
    this.width = module.cwrap('ondixWidth', 'number', []);
    this.height = module.cwrap('ondixHeight', 'number', []);
    this.computeCurves = module.cwrap('ondixCurves', 'number',
      ['number', 'number', 'number', 'number', 'number', 'number', 'number']);
    this.curveValues = module.cwrap('ondixCurveValues', 'number', []);
    this.intensityAt = module.cwrap('ondixIntensityAt', 'number', ['number', 'number']);
  }

  // The intensity of red, green and blue at a point (pixels from the centre), relative to the centre's.
  relativeIntensity(x, y) {
    return Array.from(new Float64Array(this.module.HEAPF64.buffer, this.intensityAt(x, y), 3));
  }

  // Takes every setting; gives the refusals as "name: why" texts (none when all were taken).
  apply(settings) {
    this.reset();
    const refusals = [];
    for (const [name, value] of settings) {
      const why = this.set(name, value);
      if (why) refusals.push({ name, why });
    }
    return refusals;
  }

  // The picture of the settings last applied, as canvas pixels.
  make() {
    const start = this.makePicture();
    const width = this.width();
    const height = this.height();
    const bytes = new Uint8ClampedArray(this.module.HEAPU8.buffer, start, width * height * 4).slice();
    return new ImageData(bytes, width, height);
  }

  // The graph values through (x, y) over the picture last made; see ondixCurves for the layout.
  curves(kind, x, y, scale, switches) {
    const count = this.computeCurves(kind, x, y, scale, ...switches);
    const values = new Float64Array(this.module.HEAPF64.buffer, this.curveValues(), count);
    const [centreX, centreY, xCount, yCount, hasSlitSample, endedAtLimit, xTenths, yTenths] = values;
    const samples = (first, n) => Array.from({ length: n }, (_, k) => {
      const at = first + k * 5;
      return { distance: values[at], values: Array.from(values.subarray(at + 1, at + 5)) };
    });
    const xSamples = samples(8, xCount);
    const ySamples = samples(8 + xCount * 5, yCount);
    const slitSample = hasSlitSample ? samples(8 + (xCount + yCount) * 5, 1)[0] : null;
    return { centreX, centreY, xSamples, ySamples, slitSample, endedAtLimit: endedAtLimit === 1, xTenths, yTenths };
  }
}

// A graph surface drawn pixel by pixel, so that curves and grid keep their exact colours and stay sharp
// when the page enlarges them.
class PixelSurface {
  constructor(canvas) {
    this.context = canvas.getContext('2d');
    this.width = canvas.width;
    this.height = canvas.height;
    this.image = this.context.createImageData(this.width, this.height);
  }

  fill([r, g, b]) {
    const data = this.image.data;
    for (let i = 0; i < data.length; i += 4) data.set([r, g, b, 255], i);
  }

  dot(x, y, colour) {
    if (x < 0 || y < 0 || x >= this.width || y >= this.height) return;
    this.image.data.set([...colour, 255], (y * this.width + x) * 4);
  }

  // The line from (x0, y0) up to, but not including, (x1, y1); `dashes` lists the lengths of the drawn
  // and skipped pieces and runs on from one call to the next through `phase`.
  line(x0, y0, x1, y1, colour, dashes = [], phase = { at: 0 }) {
    const steps = Math.max(Math.abs(x1 - x0), Math.abs(y1 - y0));
    const period = dashes.reduce((sum, length) => sum + length, 0);
    for (let k = 0; k < steps; ++k) {
      const x = x0 + Math.round(((x1 - x0) * k) / steps);
      const y = y0 + Math.round(((y1 - y0) * k) / steps);
      if (period === 0 || this.#inDash(dashes, phase.at % period)) this.dot(x, y, colour);
      ++phase.at;
    }
  }

  #inDash(dashes, at) {
    for (let piece = 0; piece < dashes.length; ++piece) {
      if (at < dashes[piece]) return piece % 2 === 0;
      at -= dashes[piece];
    }
    return false;
  }

  show() {
    this.context.putImageData(this.image, 0, 0);
  }
}

// Draws the two graphs as the pattern window does: silver ground, one curve per drawn colour mirrored
// about the pattern centre, then a dotted purple grid of tenths over them.
class Graphs {
  constructor(xCanvas, yCanvas) {
    this.xCanvas = xCanvas;
    this.yCanvas = yCanvas;
  }

  clear() {
    $('scales').textContent = '';
    for (const canvas of [this.xCanvas, this.yCanvas]) {
      const surface = new PixelSurface(canvas);
      surface.fill(SILVER);
      surface.show();
    }
  }

  draw(curves, kind) {
    const x = new PixelSurface(this.xCanvas);
    const y = new PixelSurface(this.yCanvas);
    x.fill(SILVER);
    y.fill(SILVER);
    this.#curves(x, curves.xSamples, kind, x.height, (distance, level, side) => [curves.centreX + side * distance, level]);
    this.#curves(y, curves.ySamples, kind, y.width, (distance, level, side) => [level, curves.centreY + side * distance]);
    if (curves.slitSample && (kind === 0 || kind === 4)) this.#slitLines(y, curves.slitSample);
    if (!curves.endedAtLimit) {
      this.#grid(x);
      this.#grid(y);
    }
    x.show();
    y.show();
    // The half-width and half-height of the picture on the 1 m plane, which the graphs span.
    $('scales').textContent = `Xmax=${(curves.xTenths / 10).toFixed(1)}mm Ymax=${(curves.yTenths / 10).toFixed(1)}mm`;
  }

  // Each step joins the previous sample's level to this one's, on both sides of the centre; a value of 1
  // lies on the edge next to the pattern, 0 one pixel beyond the far edge.
  #curves(surface, samples, kind, extent, point) {
    for (let c = 0; c < 4; ++c) {
      const phases = [{ at: 0 }, { at: 0 }];
      let previous = null;
      for (const sample of samples) {
        if (Number.isNaN(sample.values[c])) continue;
        const now = roundHalfEven((1 - sample.values[c]) * extent);
        [-1, 1].forEach((side, s) => {
          const from = point(sample.distance - 1, previous ?? now, side);
          const to = point(sample.distance, now, side);
          surface.line(...from, ...to, CURVE_COLOURS[c], CURVE_DASHES[kind] ?? [], phases[s]);
        });
        previous = now;
      }
    }
  }

  // The slit's column graph is one straight line per colour: its intensity does not change along y.
  #slitLines(surface, sample) {
    for (let c = 0; c < 4; ++c) {
      if (Number.isNaN(sample.values[c])) continue;
      const x = roundHalfEven((1 - sample.values[c]) * surface.width);
      surface.line(x, surface.height, x, -1, CURVE_COLOURS[c]);
    }
  }

  #grid(surface) {
    for (let k = 1; k <= 9; ++k) {
      const y = roundHalfEven(k * surface.height * 0.1);
      const x = roundHalfEven(k * surface.width * 0.1);
      surface.line(0, y, surface.width, y, GRID, [1, 1]);
      surface.line(x, 0, x, surface.height, GRID, [1, 1]);
    }
  }
}

// The page: controls, address, picture, read-out and graphs kept in step.
class Page {
  constructor(engine) {
    this.engine = engine;
    this.form = $('settings');
    this.pattern = $('pattern');
    this.overlay = $('overlay');
    this.graphs = new Graphs($('graph-x'), $('graph-y'));
    this.chosen = new Map(); // the settings the address and the user gave, in their order
    this.picture = null; // the picture as the engine made it
    this.negative = false;
    this.section = null; // the fixed section point {x, y} in pixels from the centre, or null
    this.cursor = null; // where the pointer or the keyboard cursor is, in picture pixels
  }

  // The first picture, from the address; resolves once it is painted or refused.
  start() {
    for (const [name, value] of new URLSearchParams(location.search)) this.chosen.set(name, value);
    const refusals = this.engine.apply(this.chosen);
    for (const { name } of refusals) this.chosen.delete(name);
    this.showControls();
    this.connect();
    if (refusals.length > 0) {
      this.showRefusals(refusals);
      return { painted: false, message: $('message').textContent };
    }
    if (this.chosen.has('section') || this.chosen.has('curves')) this.section = this.sectionOf(this.chosen);
    this.remake();
    return { painted: true };
  }

  value(name) {
    return this.chosen.get(name) ?? START[name];
  }

  sectionOf(settings) {
    const [x, y] = (settings.get('section') ?? '0,0').split(',').map(Number);
    return { x, y };
  }

  showControls() {
    for (const element of this.form.elements) {
      if (!element.name) continue;
      const value = this.value(element.name);
      if (element.type === 'radio') element.checked = element.value === value;
      else if (element.type === 'checkbox') element.checked = value !== '0';
      else element.value = value;
    }
  }

  connect() {
    this.form.addEventListener('change', (event) => this.controlChanged(event.target));
    this.form.addEventListener('submit', (event) => event.preventDefault());
    this.pattern.addEventListener('pointermove', (event) => this.pointerMoved(this.pixelAt(event)));
    this.pattern.addEventListener('pointerdown', (event) => {
      this.pattern.focus();
      const at = this.pixelAt(event);
      this.pointerMoved(at);
      this.pressed(at);
    });
    this.pattern.addEventListener('keydown', (event) => this.keyPressed(event));
    this.pattern.addEventListener('focus', () => this.drawOverlay());
    this.pattern.addEventListener('blur', () => this.drawOverlay());
    $('negative').addEventListener('click', () => this.toggleNegative());
    $('download').addEventListener('click', () => this.download());
    new ResizeObserver(() => this.fit()).observe($('view'));
    window.addEventListener('resize', () => this.fit());
  }

  controlChanged(element) {
    if (!element.name) return;
    let value = element.value;
    if (element.type === 'checkbox') value = element.checked ? '1' : '0';
    if (element.name === 'curves' || element.name === 'scale') {
      // The graph settings belong to the address only while a section point is fixed.
      if (this.section) this.chosen.set(element.name, value);
      this.drawGraphs();
      this.showAddress();
      return;
    }
    const tried = new Map(this.chosen).set(element.name, value);
    const refusals = this.engine.apply(tried);
    if (refusals.length > 0) {
      this.showRefusals(refusals);
      this.engine.apply(this.chosen);
      return;
    }
    this.chosen = tried;
    this.remake();
  }

  showRefusals(refusals) {
    const message = $('message');
    message.textContent = 'Not shown: ' + refusals.map(({ why }) => why).join('; ') + '.';
    message.hidden = false;
  }

  // Makes and paints the picture of the chosen settings (the engine holds them), then its graphs.
  remake() {
    $('message').hidden = true;
    $('measure').textContent = ''; // the read-out of the old picture until the pointer moves
    this.picture = this.engine.make();
    this.negative = false;
    $('negative').setAttribute('aria-pressed', 'false');
    for (const canvas of [this.pattern, this.overlay]) {
      canvas.width = this.picture.width;
      canvas.height = this.picture.height;
    }
    this.paint();
    const big = this.value('big') === '1';
    $('plot').classList.toggle('big', big);
    this.drawGraphs();
    this.drawOverlay();
    this.showAddress();
    this.showHint();
    this.fit();
  }

  paint() {
    let shown = this.picture;
    if (this.negative) {
      shown = new ImageData(this.picture.data.slice(), this.picture.width, this.picture.height);
      const bytes = shown.data;
      for (let i = 0; i < bytes.length; i += 4) {
        bytes[i] = 255 - bytes[i];
        bytes[i + 1] = 255 - bytes[i + 1];
        bytes[i + 2] = 255 - bytes[i + 2];
      }
    }
    this.pattern.getContext('2d').putImageData(shown, 0, 0);
    this.pattern.setAttribute('aria-label', this.description());
  }

  description() {
    const lights = ['red', 'green', 'blue'].filter((name) => this.value(name) !== '0')
      .map((name) => `${name} ${this.value(name)} %`);
    const count = `${this.value('nhor')} × ${this.value('nver')}`;
    return `${this.value('type').toUpperCase()} diffraction pattern of ${count} ${this.value('aperture')} ` +
      `aperture(s), ${lights.length ? lights.join(', ') : 'no light'}. Arrow keys move the cursor, Enter ` +
      'fixes the section point of the graphs.';
  }

  showHint() {
    const dark = ['red', 'green', 'blue'].every((name) => Number(this.value(name)) === 0);
    $('hint').hidden = !dark;
  }

  // The graphs through the fixed section point, at normal size only (as in the desktop program).
  drawGraphs() {
    const shown = this.section !== null && this.value('big') !== '1';
    if (!shown) {
      this.graphs.clear();
      return;
    }
    const kind = GRAPH_KINDS[$('curves').value];
    const switches = ['red', 'green', 'blue'].map((name) => (Number(this.value(name)) > 0 ? 1 : -1));
    const curves = this.engine.curves(kind, this.section.x, this.section.y, Number($('scale').value), switches);
    this.graphs.draw(curves, kind);
  }

  centre() {
    return { x: roundHalfEven(this.pattern.width * 0.5), y: roundHalfEven(this.pattern.height * 0.5) };
  }

  pixelAt(event) {
    const box = this.pattern.getBoundingClientRect();
    const x = Math.floor(((event.clientX - box.left) * this.pattern.width) / box.width);
    const y = Math.floor(((event.clientY - box.top) * this.pattern.height) / box.height);
    return {
      x: Math.min(Math.max(x, 0), this.pattern.width - 1),
      y: Math.min(Math.max(y, 0), this.pattern.height - 1),
    };
  }

  pointerMoved(at) {
    this.cursor = at;
    const centre = this.centre();
    const [x, y] = [at.x - centre.x, at.y - centre.y];
    $('pointer').textContent = `x= ${x} y= ${y}`;
    $('measure').textContent = this.value('ruler') === '1' ? this.measured(x, y) : '';
  }

  // With the ruler on, the read-out also gives the place on the 1 m plane, its angle from the axis and the
  // intensity of each lit colour there relative to the centre, as the desktop program's read-out does.
  measured(x, y) {
    const pixelsPerMetre = Number(this.value('magnification')) * 6666;
    const fixed = (value, decimals) => (Math.abs(value) < 0.5 * 10 ** -decimals ? 0 : value).toFixed(decimals);
    const axis = (name, pixels) => {
      const millimetres = pixelsPerMetre > 0 ? (pixels / pixelsPerMetre) * 1000 : 0;
      const milliradians = Math.atan(millimetres / 1000) * 1000;
      return `${name} = ${pixels} px = ${fixed(millimetres, 2)} mm, θ${name} = ${fixed(milliradians, 2)} mrad`;
    };
    const relative = this.engine.relativeIntensity(x, y);
    const lights = ['red', 'green', 'blue'].map((name, c) =>
      (Number(this.value(name)) > 0 ? `${name} ${fixed(relative[c], 3)}` : `${name} off`));
    return `${axis('x', x)}; ${axis('y', y)}; I / I(centre): ${lights.join(', ')}`;
  }

  // A click or Enter fixes the section point; the next one lets it go, as in the desktop program.
  pressed(at) {
    const centre = this.centre();
    if (this.section) {
      this.section = null;
      for (const name of ['section', 'curves', 'scale']) this.chosen.delete(name);
      this.announce('section point let go');
    } else {
      this.section = { x: at.x - centre.x, y: at.y - centre.y };
      this.chosen.set('section', `${this.section.x},${this.section.y}`);
      this.chosen.set('curves', $('curves').value);
      if ($('scale').value !== START.scale) this.chosen.set('scale', $('scale').value);
      this.drawGraphs();
      this.announce(`section point fixed at x=${this.section.x} y=${this.section.y}, ${$('curves').selectedOptions[0].text} graphs drawn`);
    }
    this.engine.apply(this.chosen);
    this.drawOverlay();
    this.showAddress();
  }

  keyPressed(event) {
    const steps = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    if (event.key in steps) {
      const [dx, dy] = steps[event.key].map((step) => step * (event.shiftKey ? 10 : 1));
      const from = this.cursor ?? { x: this.centre().x + (this.section?.x ?? 0), y: this.centre().y + (this.section?.y ?? 0) };
      this.pointerMoved({
        x: Math.min(Math.max(from.x + dx, 0), this.pattern.width - 1),
        y: Math.min(Math.max(from.y + dy, 0), this.pattern.height - 1),
      });
      this.drawOverlay();
      this.announce($('pointer').textContent);
    } else if (event.key === 'Enter' || event.key === ' ') {
      this.pressed(this.cursor ?? this.centre());
    } else {
      return;
    }
    event.preventDefault();
  }

  // Tells a screen reader what the keyboard did (the pointer's read-out changes too often to be spoken).
  announce(text) {
    $('announce').textContent = text;
  }

  // The section lines and the keyboard cursor lie on a canvas of their own over the picture, which keeps
  // the engine's pixels untouched.
  drawOverlay() {
    const context = this.overlay.getContext('2d');
    const { width, height } = this.overlay;
    context.clearRect(0, 0, width, height);
    const centre = this.centre();
    $('section').textContent = this.section
      ? `section point x=${this.section.x} y=${this.section.y}`
      : 'no section point';
    if (this.section) {
      context.strokeStyle = 'rgb(255,255,255)';
      context.setLineDash([4, 3]);
      context.beginPath();
      context.moveTo(0, centre.y + this.section.y + 0.5);
      context.lineTo(width, centre.y + this.section.y + 0.5);
      context.moveTo(centre.x + this.section.x + 0.5, 0);
      context.lineTo(centre.x + this.section.x + 0.5, height);
      context.stroke();
      context.setLineDash([]);
    }
    if (this.cursor && document.activeElement === this.pattern) {
      context.strokeStyle = 'rgb(255,255,0)';
      context.strokeRect(this.cursor.x - 2.5, this.cursor.y - 2.5, 6, 6);
    }
  }

  toggleNegative() {
    if (!this.picture) return;
    this.negative = !this.negative;
    $('negative').setAttribute('aria-pressed', String(this.negative));
    this.paint();
  }

  download() {
    if (!this.picture) return;
    this.pattern.toBlob((blob) => {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = `ondix-${this.value('aperture')}-${this.value('type')}.png`;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }, 'image/png');
  }

  showAddress() {
    const query = [...this.chosen]
      .map(([name, value]) => `${encodeURIComponent(name)}=${encodeURIComponent(value).replace(/%2C/g, ',')}`)
      .join('&');
    const address = query ? `?${query}` : location.pathname;
    history.replaceState(null, '', address);
    $('share').href = address;
  }

  // Scales the canvases by a whole number of device pixels per picture pixel, as large as the view allows
  // (a phone shows the picture pixel for pixel, a projector enlarges it crisply). Beside the normal
  // picture lie its graphs, 7 pixels to the right and 5 below, which must fit as well.
  fit() {
    const ratio = window.devicePixelRatio || 1;
    const graphs = this.value('big') !== '1';
    const stacked = window.matchMedia('(max-width: 40rem)').matches;
    const xGraph = $('graph-x');
    const yGraph = $('graph-y');
    const width = !graphs ? this.pattern.width : stacked ? xGraph.width : this.pattern.width + 7 + yGraph.width;
    const height = !graphs || stacked ? this.pattern.height : this.pattern.height + 5 + xGraph.height;
    const fitting = Math.min($('view').clientWidth / width, (window.innerHeight * 0.9) / height);
    const scale = fitting * ratio >= 1 ? Math.floor(fitting * ratio) / ratio : fitting;
    document.documentElement.style.setProperty('--scale', String(scale));
    for (const canvas of [this.pattern, this.overlay, xGraph, yGraph]) {
      canvas.style.width = `${canvas.width * scale}px`;
      canvas.style.height = `${canvas.height * scale}px`;
    }
  }
}

async function main() {
  const engine = new Engine(await createOndixEngine());
  const result = new Page(engine).start();
  window.ondixPaintedAt = performance.now(); // milliseconds since the page began to load
  return result;
}

window.ondixReady = main().catch((error) => {
  const message = $('message');
  message.textContent = `The simulator could not start: ${error.message}`;
  message.hidden = false;
  return { painted: false, message: message.textContent };
});
