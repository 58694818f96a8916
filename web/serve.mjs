// A static file server for the web page, on 127.0.0.1 only: `node web/serve.mjs build-web/site [port]`.
// The tests start it too (startServer). Plain Node.js, so serving needs nothing beyond what builds the page.
// A request it cannot use (a broken address, a method other than GET and HEAD) gets an answer that says so,
// and the server keeps serving.

import { createServer } from 'node:http';
import { statSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};
const TEXT = { 'Content-Type': 'text/plain; charset=utf-8' };

// The decoded path a request's target names, or null when the target is no address (a stray "%" of a
// typed "100%", "//", "http://[").
function requestedPath(target) {
  try {
    return decodeURIComponent(new URL(target, 'http://localhost').pathname);
  } catch {
    return null;
  }
}

function answer(response, status, text, headers = {}) {
  const body = Buffer.from(`${text}\n`);
  response.writeHead(status, { ...TEXT, 'Content-Length': body.length, ...headers }).end(body);
}

async function serveFile(base, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    answer(response, 405, 'only GET and HEAD are served here', { Allow: 'GET, HEAD' });
    return;
  }
  const path = requestedPath(request.url);
  if (path === null) {
    answer(response, 400, 'this address cannot be read: check it for a stray "%"');
    return;
  }
  const file = normalize(join(base, path.endsWith('/') ? `${path}index.html` : path));
  if (!file.startsWith(base + sep)) {
    answer(response, 403, 'only the files of the page are served');
    return;
  }
  try {
    const body = await readFile(file);
    response.writeHead(200, {
      'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
      'Content-Length': body.length,
    });
    response.end(body);
  } catch {
    answer(response, 404, 'not found');
  }
}

// Why the server could not start, in one sentence.
function startFailure(error, root, port) {
  if (error.code === 'EADDRINUSE')
    return `port ${port} is in use by another program: stop it, or give another port (node web/serve.mjs ${root} 8081)`;
  return `cannot listen on port ${port}: ${error.message}`;
}

// Serves the files below root; resolves with the server once it listens (port 0: any free port), or rejects
// with an error whose message says in one sentence why it cannot.
export function startServer(root, port = 0) {
  const base = resolve(root);
  if (!statSync(base, { throwIfNoEntry: false })?.isDirectory())
    return Promise.reject(new Error(`${root} is no folder: build the page first with ./build.sh web`));
  const server = createServer((request, response) => {
    serveFile(base, request, response).catch(() => {
      if (!response.headersSent) answer(response, 500, 'the file cannot be served');
      else response.destroy();
    });
  });
  return new Promise((done, fail) => {
    server.once('error', (error) => fail(new Error(startFailure(error, root, port), { cause: error })));
    server.listen(port, '127.0.0.1', () => {
      // Once serving, a fault of one connection is told, never the end of the server.
      server.on('error', (error) => console.error(`serve.mjs: ${error.message}`));
      done(server);
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const root = process.argv[2] ?? 'build-web/site';
  const port = process.argv[3] ?? '8080';
  try {
    if (!/^\d{1,5}$/.test(port) || Number(port) > 65535)
      throw new Error(`the port must be a whole number from 0 to 65535, not ${port}`);
    const server = await startServer(root, Number(port));
    console.log(`Ondix in the browser: http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
  } catch (error) {
    console.error(`serve.mjs: ${error.message}`);
    process.exit(1);
  }
}
