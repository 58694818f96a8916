// The page's server as a teacher's typing and stray programs meet it: a broken address or another method
// gets an answer, and the server still serves the page afterwards; a port in use or a missing folder is said
// in one sentence. Needs no browser.

import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { startServer } from '../serve.mjs';

const SERVE = resolve(import.meta.dirname ?? new URL('.', import.meta.url).pathname, '..', 'serve.mjs');
const PAGE = '<p>the page</p>';

// Sends one request exactly as written (no client tidies the target up) and returns the status and headers.
function rawRequest(port, method, target) {
  return new Promise((done, fail) => {
    const socket = connect(port, '127.0.0.1');
    let reply = '';
    socket.setEncoding('latin1');
    socket.on('data', (chunk) => (reply += chunk));
    socket.on('end', () => {
      const [head, body = ''] = reply.split('\r\n\r\n');
      const [statusLine, ...headers] = head.split('\r\n');
      done({ status: Number(statusLine.split(' ')[1]), headers: headers.map((line) => line.toLowerCase()), body });
    });
    socket.on('error', fail);
    socket.write(`${method} ${target} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n`);
  });
}

function runServe(args) {
  return new Promise((done) => {
    execFile(process.execPath, [SERVE, ...args], { timeout: 20000 }, (error, stdout, stderr) =>
      done({ code: error?.code ?? 0, stderr }));
  });
}

describe('the server answers what it cannot serve and keeps serving', () => {
  let folder;
  let server;
  let port;
  before(async () => {
    folder = mkdtempSync(join(tmpdir(), 'ondix-serve-'));
    writeFileSync(join(folder, 'index.html'), PAGE);
    server = await startServer(folder);
    port = server.address().port;
  });
  after(async () => {
    await new Promise((done) => server.close(done));
    rmSync(folder, { recursive: true, force: true });
  });

  // [what, method, target, status]
  const BAD = [
    ['a lone percent sign', 'GET', '/%', 400],
    ['a cut escape', 'GET', '/%E0%A4%A', 400],
    ['a typed percentage', 'GET', '/?red=100%', 200],
    ['a path ending in a percentage', 'GET', '/100%', 400],
    ['two slashes', 'GET', '//', 400],
    ['an absolute address Node cannot parse', 'GET', 'http://[', 400],
    ['encoded slashes up out of the page', 'GET', '/..%2f..%2fetc%2fpasswd', 403],
    ['a missing file', 'GET', '/missing.js', 404],
    ['POST', 'POST', '/', 405],
    ['PUT', 'PUT', '/index.html', 405],
    ['DELETE', 'DELETE', '/index.html', 405],
  ];
  for (const [what, method, target, status] of BAD) {
    test(what, async () => {
      const reply = await rawRequest(port, method, target);
      assert.equal(reply.status, status);
      if (status === 405) assert.ok(reply.headers.includes('allow: get, head'), reply.headers.join('\n'));
      const page = await rawRequest(port, 'GET', '/');
      assert.equal(page.status, 200);
      assert.equal(page.body, PAGE);
    });
  }

  test('HEAD gives the headers of the page without it', async () => {
    const reply = await rawRequest(port, 'HEAD', '/');
    assert.equal(reply.status, 200);
    assert.ok(reply.headers.includes('content-type: text/html; charset=utf-8'));
    assert.equal(reply.body, '');
  });
});

describe('a server that cannot start says why in one sentence', () => {
  test('a port in use', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'ondix-serve-'));
    const other = await startServer(folder);
    try {
      const run = await runServe([folder, String(other.address().port)]);
      assert.notEqual(run.code, 0);
      assert.match(run.stderr, /^serve\.mjs: port \d+ is in use by another program: stop it, or give another port/);
      assert.equal(run.stderr.trim().split('\n').length, 1, run.stderr);
    } finally {
      await new Promise((done) => other.close(done));
      rmSync(folder, { recursive: true, force: true });
    }
  });

  test('a missing site folder', async () => {
    const run = await runServe([join(tmpdir(), 'ondix-no-such-site'), '0']);
    assert.notEqual(run.code, 0);
    assert.match(run.stderr, /^serve\.mjs: .*ondix-no-such-site is no folder: build the page first with \.\/build\.sh web\n$/);
  });

  test('a port that is no number', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'ondix-serve-'));
    try {
      const run = await runServe([folder, 'eighty']);
      assert.notEqual(run.code, 0);
      assert.match(run.stderr, /^serve\.mjs: the port must be a whole number from 0 to 65535, not eighty\n$/);
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});
