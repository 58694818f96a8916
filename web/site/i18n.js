// The page in a chosen language: ?lang=CODE shows the page's labels, messages and help in that language. The
// texts come from the translation files translations/page_CODE.ts, which the build turns into one table,
// page-texts.json (language → designed text → translated text); the help of a language is inhelp-CODE.html.
// The single-file edition carries both inside. Without ?lang= every text stays the designed one.
'use strict';

window.ondixLanguage = (() => {
  const code = new URLSearchParams(location.search).get('lang') ?? '';
  let texts = {}; // designed text → translated text, for the chosen language

  // A translated text with %1, %2 … filled in; the designed text where the language has none.
  function tr(source, ...values) {
    const filled = (whole, n) => (n > 0 && n <= values.length ? values[n - 1] : whole);
    return (texts[source] || source).replace(/%(\d)/g, filled);
  }

  const normalised = (text) => text.replace(/\s+/g, ' ').trim();

  async function languageTable() {
    const inside = document.getElementById('page-texts');
    if (inside) return JSON.parse(inside.textContent);
    return fetch('page-texts.json').then((answer) => (answer.ok ? answer.json() : {})).catch(() => ({}));
  }

  // Each text of the page that has a translation: texts between tags (keeping the blanks around them), labels
  // with a superscript as a whole, and the names that screen readers read.
  function translatePage() {
    document.documentElement.lang = code;
    document.title = tr(document.title);
    for (const element of document.querySelectorAll('label:has(sup)')) {
      const translated = texts[normalised(element.innerHTML)];
      if (translated) element.innerHTML = translated;
    }
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const translated = texts[normalised(node.data)];
      const keepBlanks = (whole, before, after) => before + translated + after;
      if (translated) node.data = node.data.replace(/^(\s*)[^]*?(\s*)$/, keepBlanks);
    }
    for (const element of document.querySelectorAll('[aria-label]')) {
      element.setAttribute('aria-label', tr(normalised(element.getAttribute('aria-label'))));
    }
  }

  // An unknown language is said above the page, which keeps its designed texts.
  function sayUnknown(known) {
    const message = document.createElement('p');
    message.id = 'language-message';
    message.setAttribute('role', 'alert');
    message.textContent = `The language "${code}" is not available: the page shows its designed texts. `
      + `Languages: ${known.join(', ')}.`;
    document.querySelector('header').append(message);
  }

  async function start() {
    if (!code) return;
    const table = await languageTable();
    await new Promise((done) => (document.readyState === 'loading'
      ? document.addEventListener('DOMContentLoaded', done, { once: true }) : done()));
    if (!Object.hasOwn(table, code)) {
      sayUnknown(Object.keys(table));
      return;
    }
    texts = table[code];
    translatePage();
  }

  async function helpFile(name, insideId) {
    const inside = document.getElementById(insideId);
    if (inside) return inside.textContent;
    return fetch(name).then((answer) => (answer.ok ? answer.text() : '')).catch(() => '');
  }

  // The help documents to look a topic up in, the chosen language's first; then the designed help.
  async function helpTexts() {
    const designed = await helpFile('inhelp.html', 'help-text');
    if (!code || !Object.keys(texts).length) return [designed];
    return [await helpFile(`inhelp-${code}.html`, `help-text-${code}`), designed];
  }

  return { code, tr, helpTexts, ready: start() };
})();
