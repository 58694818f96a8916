// The Ondix web page: the settings of the address and of the controls go to the engine (WebAssembly), its
// picture goes pixel for pixel onto the canvas, and a fixed section point draws the two graphs.

// The start-up values of the settings, as the desktop program and ondix-render start.
const START = {
  aperture: 'slit', nhor: '1', nver: '1', dhor: '100', dver: '100', Dhor: '500', Dver: '500',
  red: '0', green: '0', blue: '0', magnification: '3', exposure: '3',
  type: 'photo', big: '0', 'noise-filter': '0', marks: '0', ruler: '0', gamma: '1', curves: 'intensity', scale: '100',
  // The chosen light: empty or off is the designed light.
  wavelengths: '', 'true-colour': '0', 'white-light': '', 'physical-brightness': '0', 'auto-exposure': '0',
  'exposure-stops': '', 'full-range': '0',
  // The bench, any shape and the image: empty or off is the designed lens at 1 m, apertures and no image.
  distance: '', 'no-lens': '0', shape: '', 'mask-width': '', image: '0', filter: '',
};
const DESIGNED_WAVELENGTHS = [800, 500, 400];
// The help text's topic of every control, by the control's name.
const HELP_TOPICS = {
  aperture: 1, nhor: 888, nver: 999, dhor: 5, dver: 6, Dhor: 3, Dver: 4, red: 2, green: 2, blue: 2, magnification: 7,
  exposure: 110, type: 111, big: 300, 'noise-filter': 111, marks: 201, ruler: 202, gamma: 204, curves: 301, scale: 301,
  wavelengths: 1300, 'true-colour': 1300, 'white-light': 1300, 'physical-brightness': 1300, 'auto-exposure': 1300,
  'exposure-stops': 1300, 'full-range': 1300, distance: 210, 'no-lens': 210, shape: 1400, 'mask-width': 1400,
  image: 1600, filter: 1600,
};
const GRAPH_KINDS = { intensity: 0, form: 1, grating: 2, average: 4 };
const BLACK = [0, 0, 0];
const CURVE_COLOURS = [[255, 0, 0], [0, 128, 0], [0, 0, 255], BLACK];
const SILVER = [192, 192, 192];
const GRID = [128, 0, 128];
// The working canvases of the graphs (width, height): below the picture and right of it.
const X_CANVAS = [337, 129];
const Y_CANVAS = [129, 297];
// The curves of the form factor are dashed, those of the grating factor dash-dotted, the grid dotted: each
// pattern repeats every 24 steps (dash 18 on 6 off, dot 3 on 3 off, dash-dot 9 on 6 off 3 on 6 off).
const CURVE_STYLES = { 1: 'dash', 2: 'dashDot' };
const PEN_PATTERNS = {
  dash: (at) => at < 18,
  dot: (at) => at % 6 < 3,
  dashDot: (at) => at < 9 || (at >= 15 && at < 18),
};

// Settings the page keeps in its address but the engine does not make: the picture shown inverted, and the
// language of the page's texts (i18n.js).
const PAGE_SWITCHES = new Set(['negative']);
const PAGE_LANGUAGE = 'lang';
const { tr } = window.ondixLanguage;
// Settings that belong to the mask picture the pupil chose, which no address can carry.
const MASK_SETTINGS = new Set(['mask', 'mask-width']);
const LONGEST_REFUSAL = 300; // characters of one refusal shown; a pasted address can be far longer

const $ = (id) => document.getElementById(id);

// Why the page takes no such setting, or '' when the engine may judge it. A NUL would cut the text where the
// engine reads it (as "1%000" would become "1"), so it is refused before.
function pageRefusal(name, value) {
  const shown = (text) => text.replaceAll('\0', '%00');
  if (`${name}${value}`.includes('\0')) return `${shown(name)} holds a NUL character (%00), which no setting takes`;
  if (PAGE_SWITCHES.has(name) && value !== '1' && value !== '0') return `${name} takes 1 (on) or 0 (off), not "${value}"`;
  return '';
}

// Nearest integer, a tie going to the even neighbour, as the desktop program rounds (148.5 gives 148).
function roundHalfEven(x) {
  const r = Math.round(x);
  return Math.abs(x % 1) === 0.5 && r % 2 !== 0 ? r - 1 : r;
}

// The colour a slider of a light is drawn in: the usual approximation of the spectrum's hues, each channel
// rising (+), falling (-), full (1) or off (0) across a band, dimmed towards both ends of the visible range;
// grey outside it, where the picture paints the light black.
const SPECTRUM_BANDS = [[380, 440, ['-', 0, 1]], [440, 490, [0, '+', 1]], [490, 510, [0, 1, '-']],
  [510, 580, ['+', 1, 0]], [580, 645, [1, '-', 0]], [645, 781, [1, 0, 0]]];

function wavelengthColour(nm) {
  const band = SPECTRUM_BANDS.find(([from, to]) => nm >= from && nm < to);
  if (!band) return 'rgb(128,128,128)';
  const [from, to, channels] = band;
  const along = (nm - from) / (to - from);
  const edge = nm < 420 ? 0.3 + (0.7 * (nm - 380)) / 40 : nm > 700 ? 0.3 + (0.7 * (780 - nm)) / 80 : 1;
  const level = (channel) => (channel === '+' ? along : channel === '-' ? 1 - along : channel);
  const [r, g, b] = channels.map((channel) => Math.round(255 * edge * level(channel)));
  return `rgb(${r},${g},${b})`;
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
    this.computeCurves = module.cwrap('ondixCurves', 'number', ['number', 'number', 'number', 'number']);
    this.curveValues = module.cwrap('ondixCurveValues', 'number', []);
    this.intensityAt = module.cwrap('ondixIntensityAt', 'number', ['number', 'number']);
    this.settingsRefusal = module.cwrap('ondixSettingsRefusal', 'string', ['number']);
    this.imagePixels = module.cwrap('ondixImage', 'number', []);
    this.maskPixels = module.cwrap('ondixMaskPixels', 'number', ['number', 'number']);
    this.takeMask = module.cwrap('ondixTakeMask', null, ['number']);
    this.shapeNames = module.cwrap('ondixShapeNames', 'string', []);
  }

  // The library's shapes as { text, description }: "hexagon:W", "regular hexagon, W across the flats".
  shapes() {
    return this.shapeNames().split('\n').filter(Boolean).map((line) => {
      const blank = line.indexOf(' ');
      return { text: line.slice(0, blank), description: line.slice(blank + 1) };
    });
  }

  // Holds a mask picture (ImageData): each pixel's grey level, by the luminance weights the desktop's pictures
  // use, 0 black (opaque) to 255 white (open). False for a picture larger than any mask.
  setMask(picture) {
    const start = this.maskPixels(picture.width, picture.height);
    if (!start) return false;
    const grey = new Uint8Array(this.module.HEAPU8.buffer, start, picture.width * picture.height);
    const rgba = picture.data;
    for (let i = 0; i < grey.length; ++i) {
      grey[i] = (rgba[i * 4] * 11 + rgba[i * 4 + 1] * 16 + rgba[i * 4 + 2] * 5) >> 5;
    }
    this.takeMask(start);
    return true;
  }

  // The intensity of red, green and blue at a point (pixels from the centre), relative to the centre's.
  relativeIntensity(x, y) {
    return Array.from(new Float64Array(this.module.HEAPF64.buffer, this.intensityAt(x, y), 3));
  }

  // Takes every setting; gives the refusals as "name: why" texts (none when all were taken).
  // A section point must lie on the picture, and some chosen light cannot go together: only the whole
  // settings know.
  apply(settings) {
    this.reset();
    const refusals = [];
    for (const [name, value] of settings) {
      const pageOnly = PAGE_SWITCHES.has(name) || name === PAGE_LANGUAGE;
      const why = pageRefusal(name, value) || (pageOnly ? '' : this.set(name, value));
      if (why) refusals.push({ name, why });
    }
    if (refusals.length === 0) {
      const why = this.settingsRefusal(settings.has('section') ? 1 : 0);
      if (why) refusals.push({ name: settings.has('section') && why.startsWith('section') ? 'section' : '', why });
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

  // The image behind the second lens that the last make() formed (of the picture's size), or null.
  image() {
    const start = this.imagePixels();
    if (!start) return null;
    const width = this.width();
    const height = this.height();
    return new ImageData(new Uint8ClampedArray(this.module.HEAPU8.buffer, start, width * height * 4).slice(), width, height);
  }

  // The graph values through (x, y) over the picture last made; see ondixCurves for the layout.
  curves(kind, x, y, scale) {
    const count = this.computeCurves(kind, x, y, scale);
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

// Graph coordinates are held within ±2^20 pixels, far beyond any canvas, as the desktop program holds them.
const clampCoordinate = (v) => Math.min(Math.max(v, -(2 ** 20)), 2 ** 20);

// An opaque pixel as one 32-bit word of an ImageData's memory, which holds red first on every machine the page
// runs on (little-endian).
const packedPixel = ([r, g, b]) => ((255 << 24) | (b << 16) | (g << 8) | r) >>> 0;

// A graph's working canvas, drawn pixel by pixel as the renderer's --graphs pictures are, so that curves and
// grid keep their exact colours and stay sharp when the page enlarges them.
class GraphCanvas {
  constructor(width, height) {
    this.width = width;
    this.height = height;
    this.image = new ImageData(width, height);
    this.colour = BLACK;
    this.style = 'solid';
  }

  // Whole pixels at once (red, green, blue, alpha in memory order): a graph is drawn again at every move of a
  // slider, and a pixel at a time it would take longer than a frame.
  fill(colour) {
    new Uint32Array(this.image.data.buffer).fill(packedPixel(colour));
  }

  plot(x, y) {
    if (x < 0 || y < 0 || x >= this.width || y >= this.height) return;
    this.pixels ??= new Uint32Array(this.image.data.buffer);
    this.pixels[y * this.width + x] = packedPixel(this.colour);
  }

  // The line from (x0, y0) up to, but not including, (x1, y1), one pixel per step along the longer axis, the
  // other coordinate rounded half up; a styled pen's pattern goes on from `phase.at` steps along the curve.
  line(x0, y0, x1, y1, phase = { at: 0 }) {
    [x0, y0, x1, y1] = [x0, y0, x1, y1].map(clampCoordinate);
    const adx = Math.abs(x1 - x0);
    const ady = Math.abs(y1 - y0);
    const sx = x1 >= x0 ? 1 : -1;
    const sy = y1 >= y0 ? 1 : -1;
    const xMajor = adx >= ady;
    const steps = xMajor ? adx : ady;
    if (steps === 0) return;
    const minor = xMajor ? ady : adx;
    const pattern = PEN_PATTERNS[this.style];
    // Only the steps that can reach the canvas are walked: a plotted value may lie far outside it.
    const [major0, sign, size] = xMajor ? [x0, sx, this.width] : [y0, sy, this.height];
    const first = Math.max(sign > 0 ? -major0 : major0 - size, 0);
    const last = Math.min(sign > 0 ? size - major0 : major0, steps - 1);
    for (let k = first; k <= last; ++k) {
      if (pattern && !pattern((phase.at + k) % 24)) continue;
      const offset = Math.floor((2 * k * minor + steps) / (2 * steps));
      if (xMajor) this.plot(x0 + sx * k, y0 + sy * offset);
      else this.plot(x0 + sx * offset, y0 + sy * k);
    }
    phase.at += steps;
  }

  // The canvas on the page's canvas element, which may be higher or wider: the rest stays white, as in the
  // renderer's pictures (337 × 133 below the pattern, of a 337 × 129 working canvas).
  showOn(element) {
    const context = element.getContext('2d');
    context.fillStyle = 'rgb(255,255,255)';
    context.fillRect(0, 0, element.width, element.height);
    context.putImageData(this.image, 0, 0);
  }
}

// Draws the two graphs as the pattern window does: silver ground, every lit colour's curve mirrored about
// the pattern centre, sample by sample outwards, then a dotted purple grid of tenths over them.
class Graphs {
  constructor(xCanvas, yCanvas) {
    this.xCanvas = xCanvas;
    this.yCanvas = yCanvas;
  }

  clear() {
    $('scales').textContent = '';
    const { x, y } = this.surfaces();
    x.showOn(this.xCanvas);
    y.showOn(this.yCanvas);
  }

  // The working canvases on their silver ground; the same two each time, since they are drawn at every move
  // of a slider.
  surfaces() {
    this.x ??= new GraphCanvas(...X_CANVAS);
    this.y ??= new GraphCanvas(...Y_CANVAS);
    this.x.fill(SILVER);
    this.y.fill(SILVER);
    return { x: this.x, y: this.y };
  }

  draw(curves, kind) {
    const { x, y } = this.surfaces();
    const style = CURVE_STYLES[kind] ?? 'solid';
    this.#curves(x, curves.xSamples, style, x.height, (distance, level) => [curves.centreX + distance, level]);
    this.#curves(y, curves.ySamples, style, y.width, (distance, level) => [level, curves.centreY + distance]);
    if (curves.slitSample && (kind === 0 || kind === 4)) this.#slitLines(y, curves.slitSample, style);
    if (!curves.endedAtLimit) this.#grid(x, y);
    x.showOn(this.xCanvas);
    y.showOn(this.yCanvas);
    // The half-width and half-height of the picture on the 1 m plane, which the graphs span.
    $('scales').textContent = `Xmax=${(curves.xTenths / 10).toFixed(1)}mm Ymax=${(curves.yTenths / 10).toFixed(1)}mm`;
    return { x, y };
  }

  // Each step joins the previous sample's level to this one's on both sides of the centre; a value of 1 lies
  // on the edge next to the pattern, 0 one pixel beyond the far edge. Every curve keeps its own previous
  // level and pattern phase; a curve drawn later in a step covers the ones before it.
  #curves(surface, samples, style, extent, point) {
    surface.style = style;
    const previous = [0, 0, 0, 0];
    const phases = [0, 1, 2, 3].map(() => [{ at: 0 }, { at: 0 }]);
    for (const sample of samples) {
      for (let c = 0; c < 4; ++c) {
        if (Number.isNaN(sample.values[c])) continue;
        const next = roundHalfEven((1 - sample.values[c]) * extent);
        if (sample.distance === 1) {
          previous[c] = next;
          phases[c] = [{ at: 0 }, { at: 0 }];
        }
        surface.colour = CURVE_COLOURS[c];
        const d = sample.distance;
        surface.line(...point(-d + 1, previous[c]), ...point(-d, next), phases[c][0]);
        surface.line(...point(d - 1, previous[c]), ...point(d, next), phases[c][1]);
        previous[c] = next;
      }
    }
  }

  // The slit's column graph is one straight line per colour: its intensity does not change along y.
  #slitLines(surface, sample, style) {
    surface.style = style;
    for (let c = 0; c < 4; ++c) {
      if (Number.isNaN(sample.values[c])) continue;
      surface.colour = CURVE_COLOURS[c];
      const x = roundHalfEven((1 - sample.values[c]) * surface.width);
      surface.line(x, surface.height, x, 0);
    }
  }

  // The rows of both graphs first, then their columns, as the desktop program draws them.
  #grid(...surfaces) {
    for (const surface of surfaces) Object.assign(surface, { colour: GRID, style: 'dot' });
    for (const surface of surfaces) {
      for (let k = 1; k <= 9; ++k) {
        const y = roundHalfEven(k * surface.height * 0.1);
        surface.line(0, y, surface.width, y);
      }
    }
    for (const surface of surfaces) {
      for (let k = 1; k <= 9; ++k) {
        const x = roundHalfEven(k * surface.width * 0.1);
        surface.line(x, 0, x, surface.height);
      }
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
    this.press = null; // where a press on the picture began, until it ends as a tap, a drag or a scroll
    this.addressTimer = 0;
  }

  // The first picture, from the address; resolves once it is painted or refused. A link is taken whole or
  // not at all: after a refusal the controls hold the start-up values, not the part of the link that passed.
  start() {
    for (const [name, value] of new URLSearchParams(location.search)) this.chosen.set(name, value);
    const refusals = this.engine.apply(this.engineSettings());
    if (refusals.length > 0) {
      this.chosen = new Map();
      this.engine.apply(this.engineSettings());
    }
    this.addSliders();
    this.addHelpButtons();
    // What the first picture does not need waits until it is painted.
    setTimeout(() => {
      this.listShapes();
      this.connectDrawing();
    }, 0);
    this.showControls();
    this.connect();
    if (refusals.length > 0) {
      this.showRefusals(refusals);
      return { painted: false, message: $('message').textContent };
    }
    if (this.chosen.has('section') || this.chosen.has('curves')) this.section = this.sectionOf(this.chosen);
    const negative = this.value('negative') === '1';
    this.remake();
    if (negative) this.toggleNegative();
    return { painted: true };
  }

  value(name) {
    return this.chosen.get(name) ?? START[name];
  }

  // What the engine makes: the chosen settings, on a screen with several device pixels per CSS pixel as a
  // picture that many times finer (unless the link asks for a resolution), which the address does not carry.
  engineSettings(settings = this.chosen) {
    const resolution = Math.min(Math.max(Math.round(window.devicePixelRatio || 1), 1), 8);
    return new Map([['resolution', String(resolution)], ...settings]);
  }

  sectionOf(settings) {
    const [x, y] = (settings.get('section') ?? '0,0').split(',').map(Number);
    return { x, y };
  }

  // A slider beside every number field, over the field's own range: the picture follows while it moves.
  addSliders() {
    for (const field of this.form.querySelectorAll('input[type=number]')) {
      const slider = document.createElement('input');
      Object.assign(slider, { type: 'range', id: `${field.id}-slider`, min: field.min, max: field.max, step: field.step });
      slider.setAttribute('aria-label', tr('%1 slider', field.labels[0].textContent));
      slider.dataset.field = field.id;
      field.before(slider);
    }
  }

  // The library's shapes offered in the shape field as the pupil types, each with its sizes and description.
  listShapes() {
    const options = this.engine.shapes().map(({ text, description }) => {
      const option = document.createElement('option');
      option.value = text.replace(/:.*/, ':');
      option.textContent = `${text} – ${description}`;
      return option;
    });
    $('shape-names').replaceChildren(...options);
  }

  // A mask picture the pupil chose: its grey levels go to the engine, and it is drawn over the width the
  // mask-width field gives (a millimetre until one is typed). A picture that cannot be read is refused.
  async maskChosen(input) {
    const file = input.files[0];
    if (!file) {
      this.chosen.delete('mask');
      $('mask-width').value = '';
      this.controlChanged($('mask-width'));
      return;
    }
    const picture = await maskPicture(file).catch(() => null);
    if (!picture || !this.engine.setMask(picture)) {
      const why = picture ? `it is ${picture.width} × ${picture.height} pixels; a mask has at most 2048 on a side`
        : 'it is no PNG or BMP picture the browser can read';
      this.showRefusals([{ name: 'mask', why: `mask ${file.name}: ${why}` }]);
      input.value = '';
      return;
    }
    this.useMask(file.name);
  }

  // The mask the engine holds in place of the apertures, with the width typed (a millimetre until one is).
  useMask(name) {
    this.chosen.set('mask', name);
    if (!this.chosen.has('mask-width')) $('mask-width').value = '1000';
    this.controlChanged($('mask-width'));
  }

  // A drag over the drawing paints it white (open) with a round brush; "Use" makes it the mask.
  connectDrawing() {
    const drawing = $('mask-drawing');
    const context = drawing.getContext('2d');
    const clear = () => {
      context.fillStyle = '#000';
      context.fillRect(0, 0, drawing.width, drawing.height);
    };
    clear();
    const paint = (event) => {
      if (!event.buttons) return;
      const box = drawing.getBoundingClientRect();
      const x = ((event.clientX - box.left) * drawing.width) / box.width;
      const y = ((event.clientY - box.top) * drawing.height) / box.height;
      context.fillStyle = '#fff';
      context.beginPath();
      context.arc(x, y, 3, 0, 2 * Math.PI);
      context.fill();
    };
    drawing.addEventListener('pointerdown', paint);
    drawing.addEventListener('pointermove', paint);
    $('mask-clear').addEventListener('click', clear);
    $('mask-use').addEventListener('click', () => {
      this.engine.setMask(context.getImageData(0, 0, drawing.width, drawing.height));
      this.useMask('drawing');
    });
  }

  // A "?" after every control opens its topic of the help text; F1 does the same for the control that has the
  // keyboard.
  addHelpButtons() {
    for (const [name, topic] of Object.entries(HELP_TOPICS)) {
      const control = this.form.elements[name];
      const element = control instanceof RadioNodeList ? control[0].closest('.choice') : control;
      const holder = element.closest('.switch') ?? element;
      const label = element.getAttribute?.('aria-label') ?? element.labels?.[0]?.textContent ?? name;
      const button = document.createElement('button');
      Object.assign(button, { type: 'button', className: 'help', textContent: '?' });
      button.dataset.topic = String(topic);
      button.setAttribute('aria-label', tr('Help: %1', label.trim()));
      holder.after(button);
    }
  }

  async showHelp(topic) {
    const dialog = $('help');
    $('help-topic').innerHTML = await helpTopic(topic);
    $('help-title').textContent = $('help-topic').querySelector('h1')?.textContent ?? tr('Help');
    if (!dialog.open) dialog.showModal();
    $('help-topic').scrollTop = 0;
  }

  showControls(only = null) {
    for (const element of this.form.elements) {
      if (!element.name || (only && element.name !== only)) continue;
      const value = this.value(element.name);
      if (element.type === 'radio') element.checked = element.value === value;
      else if (element.type === 'checkbox') element.checked = value === '1' || value === '';
      else element.value = value;
      const slider = $(`${element.id}-slider`);
      if (slider) slider.value = value;
    }
    this.showWavelengths();
  }

  // A slider per light, drawn in the colour of its wavelength (the designed ones unless chosen).
  showWavelengths() {
    const chosen = this.value('wavelengths').split(',').map(Number);
    const nanometres = chosen.length === 3 && chosen.every(Number.isFinite) ? chosen : DESIGNED_WAVELENGTHS;
    for (const slider of this.form.querySelectorAll('[data-wavelength]')) {
      const nm = nanometres[Number(slider.dataset.wavelength)];
      slider.value = String(nm);
      slider.style.accentColor = wavelengthColour(nm);
      slider.nextElementSibling.textContent = `${nm} nm`;
    }
  }

  wavelengthMoved(slider) {
    const nanometres = [...this.form.querySelectorAll('[data-wavelength]')].map((each) => each.value);
    $('wavelengths').value = nanometres.join(',');
    slider.nextElementSibling.textContent = `${slider.value} nm`;
    slider.style.accentColor = wavelengthColour(Number(slider.value));
    this.controlChanged($('wavelengths'), { addressLater: true });
  }

  connect() {
    this.form.addEventListener('change', (event) => {
      if (event.target.type === 'range') {
        // The slider came to rest: the address and a screen reader learn its value.
        this.showAddress();
        const field = $(event.target.dataset.field ?? 'wavelengths');
        this.announce(`${this.spokenName(field)}: ${this.spokenValue(field)}; picture made`);
      }
      else this.controlChanged(event.target);
    });
    this.form.addEventListener('input', (event) => this.sliderMoved(event.target));
    this.form.addEventListener('submit', (event) => event.preventDefault());
    document.addEventListener('click', (event) => {
      const button = event.target.closest('button.help');
      const link = event.target.closest('#help-topic a[href^="#topic-"]');
      if (button) this.showHelp(Number(button.dataset.topic));
      if (link) {
        event.preventDefault();
        this.showHelp(Number(link.getAttribute('href').slice('#topic-'.length)));
      }
    });
    document.addEventListener('keydown', (event) => {
      const name = document.activeElement?.name || document.activeElement?.dataset?.field;
      if (event.key !== 'F1') return;
      event.preventDefault();
      this.showHelp(HELP_TOPICS[name] ?? (document.activeElement === this.pattern ? 300 : 100));
    });
    this.pattern.addEventListener('pointerdown', (event) => this.pointerDown(event));
    this.pattern.addEventListener('pointermove', (event) => this.pointerMoved(this.pixelAt(event)));
    this.pattern.addEventListener('pointerup', (event) => this.pointerUp(event));
    // The browser took the touch for a scroll: the press changes nothing.
    this.pattern.addEventListener('pointercancel', () => {
      this.press = null;
    });
    this.pattern.addEventListener('keydown', (event) => this.keyPressed(event));
    this.pattern.addEventListener('focus', () => this.drawOverlay());
    this.pattern.addEventListener('blur', () => this.drawOverlay());
    $('negative').addEventListener('click', () => this.toggleNegative());
    $('mask-file').addEventListener('change', (event) => {
      event.stopPropagation(); // the file is no setting of its own
      this.maskChosen(event.target);
    });
    $('download').addEventListener('click', () => this.download());
    new ResizeObserver(() => this.fit()).observe(document.querySelector('main'));
    window.addEventListener('resize', () => this.fit());
  }

  // A slider sets its field and the picture at once; the address follows once the slider rests, since
  // browsers refuse to rewrite it dozens of times a second.
  sliderMoved(slider) {
    if (slider.type !== 'range') return;
    if (slider.dataset.wavelength) {
      this.wavelengthMoved(slider);
      return;
    }
    const field = $(slider.dataset.field);
    field.value = slider.value;
    this.controlChanged(field, { addressLater: true });
  }

  controlChanged(element, { addressLater = false } = {}) {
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
    // An emptied optional field (white light, exposure stops, wavelengths) goes back to the designed light.
    if (value === '' && element.dataset.optional !== undefined) tried.delete(element.name);
    const refusals = this.engine.apply(this.engineSettings(tried));
    if (refusals.length > 0) {
      this.showRefusals(refusals);
      this.engine.apply(this.engineSettings());
      this.showControls(element.name); // back to its last good value
      return;
    }
    this.chosen = tried;
    this.showControls(element.name);
    this.remake({ addressLater });
    if (!addressLater) this.announce(`${this.spokenName(element)}: ${this.spokenValue(element)}; picture made`);
  }

  spokenName(element) {
    const group = element.closest('[role=radiogroup]');
    return (group?.getAttribute('aria-label') ?? element.labels?.[0]?.textContent ?? element.name).trim();
  }

  spokenValue(element) {
    if (element.type === 'checkbox') return element.checked ? 'on' : 'off';
    if (element.type === 'radio') return element.labels[0].textContent.trim();
    if (element.tagName === 'SELECT') return element.selectedOptions[0].text;
    return element.value === '' ? 'designed' : element.value;
  }

  showRefusals(refusals) {
    const message = $('message');
    const cut = (why) => (why.length > LONGEST_REFUSAL ? `${why.slice(0, LONGEST_REFUSAL)}…` : why);
    message.textContent = tr('Not shown: %1.', refusals.map(({ why }) => cut(why)).join('; '));
    message.hidden = false;
  }

  // Makes and paints the picture of the chosen settings (the engine holds them), then its graphs.
  remake({ addressLater = false } = {}) {
    $('message').hidden = true;
    $('measure').textContent = ''; // the read-out of the old picture until the pointer moves
    this.measured = null; // a measured line belongs to the old picture
    this.picture = this.engine.make();
    this.resolution = Number(this.engineSettings().get('resolution'));
    this.negative = false;
    this.chosen.delete('negative');
    $('negative').setAttribute('aria-pressed', 'false');
    // A canvas given its size anew is cleared and laid out anew: only a new size is given.
    const resized = this.pattern.width !== this.picture.width || this.pattern.height !== this.picture.height;
    if (resized) {
      this.pattern.width = this.picture.width;
      this.pattern.height = this.picture.height;
      // The section lines, the cursor and the measured line lie over the picture in its own pixels.
      this.overlay.width = this.picture.width / this.resolution;
      this.overlay.height = this.picture.height / this.resolution;
      $('plot').classList.toggle('big', this.value('big') === '1');
    }
    this.paint();
    this.paintImage();
    this.drawGraphs();
    this.drawOverlay();
    if (addressLater) this.showAddressSoon();
    else this.showAddress();
    this.showHint();
    if (resized) this.fit();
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

  // The image behind the second lens beside the pattern, when it is asked for.
  paintImage() {
    const image = this.engine.image();
    const canvas = $('image');
    canvas.hidden = !image;
    if (!image) return;
    if (canvas.width !== image.width || canvas.height !== image.height) {
      canvas.width = image.width;
      canvas.height = image.height;
      this.fit();
    }
    canvas.getContext('2d').putImageData(image, 0, 0);
  }

  description() {
    const lights = ['red', 'green', 'blue'].filter((name) => this.value(name) !== '0')
      .map((name) => `${name} ${this.value(name)} %`);
    const count = `${this.value('nhor')} × ${this.value('nver')}`;
    const apertures = this.chosen.has('mask') ? 'a mask' : this.value('shape') ? `the shape ${this.value('shape')}`
      : `${count} ${this.value('aperture')} aperture(s)`;
    return `${this.value('type').toUpperCase()} diffraction pattern of ${apertures}, ` +
      `${lights.length ? lights.join(', ') : 'no light'}. Arrow keys move the cursor, Enter ` +
      'fixes the section point of the graphs.';
  }

  showHint() {
    const dark = ['red', 'green', 'blue'].every((name) => Number(this.value(name)) === 0)
      && !(Number(this.value('white-light')) > 0);
    $('hint').hidden = !dark;
  }

  // The graphs through the fixed section point, at normal size only (as in the desktop program).
  drawGraphs() {
    // Graphs are drawn of the designed apertures in the far field: of no shape, mask or screen without a lens.
    const farFieldOfDesigned = !['shape', 'mask'].some((name) => this.chosen.has(name)) && this.value('no-lens') !== '1';
    const shown = this.section !== null && this.value('big') !== '1' && farFieldOfDesigned;
    if (!shown) {
      this.graphs.clear();
      this.tableSoon(null);
      return;
    }
    const kind = GRAPH_KINDS[$('curves').value];
    const curves = this.engine.curves(kind, this.section.x, this.section.y, Number($('scale').value));
    this.graphs.draw(curves, kind);
    this.tableSoon(curves);
  }

  // Positions are in the picture's own pixels, whatever the resolution it is computed at (the overlay's).
  // The graphs' values for a screen reader, filled in once the picture rests (a slider may be moving).
  tableSoon(curves) {
    this.tableCurves = curves;
    this.tableTimer ??= setTimeout(() => {
      this.tableTimer = null;
      sectionTable($('section-values'), this.tableCurves);
    }, 250);
  }

  centre() {
    return { x: roundHalfEven(this.overlay.width * 0.5), y: roundHalfEven(this.overlay.height * 0.5) };
  }

  pixelAt(event) {
    const box = this.pattern.getBoundingClientRect();
    const x = Math.floor(((event.clientX - box.left) * this.overlay.width) / box.width);
    const y = Math.floor(((event.clientY - box.top) * this.overlay.height) / box.height);
    return {
      x: Math.min(Math.max(x, 0), this.overlay.width - 1),
      y: Math.min(Math.max(y, 0), this.overlay.height - 1),
    };
  }

  pointerMoved(at) {
    this.cursor = at;
    const centre = this.centre();
    const [x, y] = [at.x - centre.x, at.y - centre.y];
    $('pointer').textContent = tr('x= %1 px y= %2 px', x, y);
    if (this.measured) return; // the measurement stays in the read-out until the next press
    $('measure').textContent = this.value('ruler') === '1' ? this.rulerReading(x, y) : '';
  }

  // With the ruler on, the read-out also gives the place on the 1 m plane, its angle from the axis and the
  // intensity of each lit colour there relative to the centre, as the desktop program's read-out does.
  rulerReading(x, y) {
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

  // A press on the picture is a tap (or click) when it ends near where it began; a drag only moves the
  // read-out, and a vertical swipe on a touch screen scrolls the page (pointercancel) and changes nothing.
  pointerDown(event) {
    this.pattern.focus({ preventScroll: true });
    this.press = { clientX: event.clientX, clientY: event.clientY, at: this.pixelAt(event) };
    if (this.measured) {
      this.measured = null;
      this.drawOverlay();
    }
    this.pointerMoved(this.pixelAt(event));
  }

  pointerUp(event) {
    const press = this.press;
    this.press = null;
    if (!press) return;
    const slop = event.pointerType === 'touch' ? 10 : 4; // CSS pixels a finger or a hand may slip
    const distance = Math.hypot(event.clientX - press.clientX, event.clientY - press.clientY);
    if (distance <= slop) this.pressed(this.pixelAt(event));
    else if (event.pointerType !== 'touch') this.measure(press.at, this.pixelAt(event));
  }

  // A drag with the mouse measures: the distance between its two ends on the 1 m plane and the angle between
  // the two directions from the apertures, as the desktop program's measuring by dragging does.
  measure(from, to) {
    const metresPerPixel = 1 / (Number(this.value('magnification')) * 6666);
    const centre = this.centre();
    const direction = ({ x, y }) => [(x - centre.x) * metresPerPixel, (y - centre.y) * metresPerPixel, 1];
    const [a, b] = [direction(from), direction(to)];
    const dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    const cross = Math.hypot(a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]);
    const pixels = Math.hypot(to.x - from.x, to.y - from.y);
    const millimetres = Number.isFinite(metresPerPixel) ? pixels * metresPerPixel * 1000 : 0;
    const milliradians = Math.atan2(cross, dot) * 1000;
    this.measured = { from, to };
    $('measure').textContent =
      tr('measured: %1 px = %2 mm, %3 mrad apart', pixels.toFixed(1), millimetres.toFixed(2), milliradians.toFixed(2));
    this.announce($('measure').textContent);
    this.drawOverlay();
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
    this.engine.apply(this.engineSettings());
    this.drawOverlay();
    this.showAddress();
  }

  keyPressed(event) {
    const steps = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };
    if (event.key in steps) {
      const [dx, dy] = steps[event.key].map((step) => step * (event.shiftKey ? 10 : 1));
      const from = this.cursor ?? { x: this.centre().x + (this.section?.x ?? 0), y: this.centre().y + (this.section?.y ?? 0) };
      this.pointerMoved({
        x: Math.min(Math.max(from.x + dx, 0), this.overlay.width - 1),
        y: Math.min(Math.max(from.y + dy, 0), this.overlay.height - 1),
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
      ? tr('section point x=%1 px y=%2 px', this.section.x, this.section.y)
      : tr('no section point');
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
    if (this.measured) {
      context.strokeStyle = 'rgb(0,255,255)';
      context.beginPath();
      context.moveTo(this.measured.from.x + 0.5, this.measured.from.y + 0.5);
      context.lineTo(this.measured.to.x + 0.5, this.measured.to.y + 0.5);
      context.stroke();
    }
    if (this.cursor && document.activeElement === this.pattern) {
      context.strokeStyle = 'rgb(255,255,0)';
      context.strokeRect(this.cursor.x - 2.5, this.cursor.y - 2.5, 6, 6);
    }
  }

  toggleNegative() {
    if (!this.picture) return;
    this.negative = !this.negative;
    if (this.negative) this.chosen.set('negative', '1');
    else this.chosen.delete('negative');
    $('negative').setAttribute('aria-pressed', String(this.negative));
    this.paint();
    this.showAddress();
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

  showAddressSoon() {
    this.addressTimer ||= setTimeout(() => this.showAddress(), 300);
  }

  showAddress() {
    clearTimeout(this.addressTimer);
    this.addressTimer = 0;
    const query = [...this.chosen]
      .filter(([name]) => !MASK_SETTINGS.has(name))
      .map(([name, value]) => `${encodeURIComponent(name)}=${encodeURIComponent(value).replace(/%2C|%3A/g, decodeURIComponent)}`)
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
    const picture = this.overlay; // the picture in its own pixels
    // The image behind the second lens lies beside them.
    const image = $('image').hidden || stacked ? 0 : 7 + picture.width;
    const width = image + (!graphs ? picture.width : stacked ? xGraph.width : picture.width + 7 + yGraph.width);
    const height = !graphs || stacked ? picture.height : picture.height + 5 + xGraph.height;
    // On a phone the picture leaves at least a third of the screen to the controls below it.
    const room = stacked ? document.querySelector('main').clientWidth : $('view').clientWidth;
    const fitting = Math.min(room / width, (window.innerHeight * (stacked ? 0.6 : 0.9)) / height);
    // Whole device pixels per computed pixel, which the resolution makes finer than the picture's own.
    const devicePixels = ratio / this.resolution;
    const scale = fitting * devicePixels >= 1 ? Math.floor(fitting * devicePixels) / devicePixels : fitting;
    document.documentElement.style.setProperty('--scale', String(scale));
    document.documentElement.style.setProperty('--picture-height', `${picture.height * scale}px`);
    for (const canvas of [this.overlay, xGraph, yGraph]) {
      canvas.style.width = `${canvas.width * scale}px`;
      canvas.style.height = `${canvas.height * scale}px`;
    }
    for (const canvas of [this.pattern, $('image')]) {
      canvas.style.width = this.overlay.style.width;
      canvas.style.height = this.overlay.style.height;
    }
  }
}

// The engine's module lies beside the page; the single-file edition, which a browser opens from a folder
// where a page may load no other file, carries the module's text and the WebAssembly (base64) inside it.
async function startEngine() {
  if (typeof WebAssembly !== 'object') {
    throw new Error('this browser cannot run WebAssembly, which the simulator is written in: a browser from 2018 '
      + 'or later can (Chrome, Edge, Firefox, Safari)');
  }
  const inside = document.getElementById('engine-module');
  if (!inside) {
    const module = await import('./ondix-engine.mjs').catch(() => {
      throw new Error('its engine file ondix-engine.mjs could not be loaded: open the page from its web server, or '
        + 'open ondix.html, the single-file edition, which works from a folder or a USB stick');
    });
    return module.default();
  }
  const url = URL.createObjectURL(new Blob([inside.textContent], { type: 'text/javascript' }));
  const { default: create } = await import(url);
  const wasmBinary = Uint8Array.from(atob(document.getElementById('engine-binary').textContent.trim()),
    (c) => c.charCodeAt(0));
  // The module would otherwise name its .wasm beside its own address, which a blob: address has none of.
  return create({ wasmBinary, locateFile: (name) => name });
}

// The pixels of a mask picture the pupil chose (PNG or BMP), as the browser decodes it.
async function maskPicture(file) {
  const bitmap = await createImageBitmap(file, { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
  canvas.drawImage(bitmap, 0, 0);
  return canvas.getImageData(0, 0, bitmap.width, bitmap.height);
}

// The help text's topic (as HTML), from the help file beside the page or inside the single-file edition, in the
// page's language when its help has the topic. Each topic begins at its marker <!--topic:N-->.
async function helpTopic(topic) {
  const texts = await window.ondixLanguage.helpTexts();
  for (const [index, text] of texts.entries()) {
    const start = text.indexOf(`<!--topic:${topic}-->`);
    if (start < 0) continue;
    const end = text.indexOf('<!--topic:', start + 1);
    const fellBack = index > 0;
    const note = fellBack ? `<p>${tr('This topic has no help in this language: the designed help is shown.')}</p>` : '';
    return note + text.slice(start, end < 0 ? text.indexOf('</body>') : end);
  }
  return `<p>${tr('The help text could not be loaded.')}</p>`;
}

// The values of the graphs' lines, one row per sample and line, for a screen reader (none without a point).
function sectionTable(table, curves) {
  table.hidden = !curves;
  const body = table.tBodies[0];
  body.replaceChildren();
  if (!curves) return;
  const value = (v) => (Number.isNaN(v) ? '–' : v.toFixed(3));
  for (const [line, samples] of [['row (X)', curves.xSamples], ['column (Y)', curves.ySamples]]) {
    for (const sample of samples) {
      const row = body.insertRow();
      for (const text of [line, sample.distance, ...sample.values.map(value)]) row.insertCell().textContent = text;
    }
  }
}

// A page whose engine cannot start says so where the picture would be.
function showStartFailure(error) {
  const message = $('message');
  message.textContent = tr('The simulator could not start: %1.', error.message);
  message.hidden = false;
  return { painted: false, message: message.textContent };
}

function registerOffline() {
  // A page opened from a file has no service worker: the single-file edition is already whole.
  if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
    navigator.serviceWorker.register('sw.js').catch(() => {}); // without it the page still works online
  }
}

// Milliseconds since the page began to load: when the engine was ready (its WebAssembly compiled and started)
// and when the first picture was painted, which the page's benchmark reports.
async function main() {
  registerOffline();
  const [module] = await Promise.all([startEngine(), window.ondixLanguage.ready]);
  const engine = new Engine(module);
  window.ondixEngineReadyAt = performance.now();
  const result = new Page(engine).start();
  window.ondixPaintedAt = performance.now();
  return result;
}

window.ondixReady = main().catch(showStartFailure);
