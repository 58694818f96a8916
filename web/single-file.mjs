// Writes the single-file edition of the page: `node web/single-file.mjs build-web/site build-web/ondix.html`.
// A browser that opens a page from a folder or a USB stick (file://) lets it load no other file, so this
// edition carries everything inside: the style, the program, the engine's module as text and its
// WebAssembly as base64, the icon, the help text and the page's texts and help in every language. The page
// itself finds them there (app.js, i18n.js).

import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [site, output] = process.argv.slice(2);
if (!site || !output) {
  console.error('usage: node web/single-file.mjs SITE-FOLDER OUTPUT.html');
  process.exit(2);
}
const read = (name, encoding = 'utf8') => readFileSync(join(site, name), encoding);

// Text inside a script element may hold anything but the element's own end.
function scriptBody(text, name) {
  if (/<\/script/i.test(text)) throw new Error(`${name} holds "</script", which would end its element`);
  return text;
}

// Replaces exactly one piece of the page, so that a changed page cannot silently lose a part here.
function replaceOnce(page, piece, by) {
  const at = page.indexOf(piece);
  if (at < 0 || page.indexOf(piece, at + 1) >= 0) throw new Error(`index.html should hold ${piece} once`);
  return page.slice(0, at) + by + page.slice(at + piece.length);
}

let page = read('index.html');
page = replaceOnce(page, '<link rel="stylesheet" href="style.css">', `<style>\n${read('style.css')}</style>`);
page = replaceOnce(page, '<link rel="modulepreload" href="ondix-engine.mjs">\n', '');
page = replaceOnce(page, '<link rel="preload" href="ondix-engine.wasm" as="fetch" type="application/wasm" crossorigin>\n', '');
page = replaceOnce(page, '<link rel="manifest" href="manifest.webmanifest">\n', '');
page = replaceOnce(page, 'href="ondix.svg"', `href="data:image/svg+xml;base64,${read('ondix.svg', null).toString('base64')}"`);
// The page's texts and help in every language: the page looks for them inside before it would fetch them.
const languageHelp = readdirSync(site).filter((name) => /^inhelp-[a-z]+\.html$/.test(name)).map((name) =>
  `<script type="text/html" id="${name.replace('inhelp-', 'help-text-').replace('.html', '')}">${scriptBody(read(name), name)}</script>`);
page = replaceOnce(page, '<script src="i18n.js"></script>', [
  `<script type="application/json" id="page-texts">${scriptBody(read('page-texts.json'), 'page-texts.json')}</script>`,
  ...languageHelp,
  `<script>\n${scriptBody(read('i18n.js'), 'i18n.js')}</script>`,
].join('\n  '));
page = replaceOnce(page, '<script type="module" src="app.js"></script>', [
  `<script type="text/plain" id="engine-module">${scriptBody(read('ondix-engine.mjs'), 'ondix-engine.mjs')}</script>`,
  `<script type="text/plain" id="engine-binary">${read('ondix-engine.wasm', null).toString('base64')}</script>`,
  `<script type="text/html" id="help-text">${scriptBody(read('inhelp.html'), 'inhelp.html')}</script>`,
  `<script type="module">\n${scriptBody(read('app.js'), 'app.js')}</script>`,
].join('\n  '));
writeFileSync(output, page);
