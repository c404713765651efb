// What the browser tests share: a local static server over the built page, headless Chromium
// through playwright-core, and the console's errors collected per page.
'use strict';
const { spawn, execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');

const root = path.resolve(__dirname, '..', '..');
const served = process.env.COOKGAME_WEB_DIR || path.join(root, 'build', 'web');

// python3's static server on a free port of 127.0.0.1; resolves to { url, stop }.
function serve(dir = served) {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1',
                                     '--directory', dir], { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    server.stdout.on('data', (d) => {
      out += d;
      const m = /port (\d+)/.exec(out);
      if (m) resolve({ url: `http://127.0.0.1:${m[1]}/`, stop: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error('the server ended: ' + code)));
  });
}

function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
}

// A fresh browser with its own profile; `options` as for a Playwright context.
async function browserWith(options = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'cookgame-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    viewport: { width: 800, height: 600 },
    ...options,
  });
  return {
    context,
    close: async () => {
      await context.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Records the page's console errors and uncaught exceptions.
function watchErrors(page) {
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('requestfailed', (r) => errors.push('request failed: ' + r.url()));
  return errors;
}

// Opens the game and waits for its first frame.
async function openGame(context, url) {
  const page = context.pages()[0] || await context.newPage();
  const errors = watchErrors(page);
  await page.goto(url);
  await until(page, () => window.cookgame && window.cookgame.firstFrameMs !== null);
  return { page, errors };
}

// Polls a function in the page until it returns true (the page's policy forbids the string
// evaluation that Playwright's own waiting uses).
async function until(page, fn, arg, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  while (!(await page.evaluate(fn, arg))) {
    if (Date.now() > end) throw new Error('timed out waiting for ' + fn);
    await page.waitForTimeout(20);
  }
}

async function command(page, line) {
  const answer = await page.evaluate((l) => window.cookgame.command(l), line);
  return answer === null ? null : JSON.parse(answer);
}

module.exports = { root, served, serve, browserWith, openGame, command, until, watchErrors };
