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

// Reads the game without taking its clock (state, get PATH, find NAME).
function inspect(page, line) {
  return page.evaluate((l) => window.cookgame.inspect(l), line);
}

// Waits until the game's `state` satisfies `fn` (a function of the state, run here).
async function untilState(page, fn, timeoutMs = 30000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const s = await inspect(page, 'state');
    if (s && fn(s)) return s;
    if (Date.now() > end) throw new Error('timed out; the state is ' + JSON.stringify(s));
    await page.waitForTimeout(30);
  }
}

// The page position (CSS pixels) of the centre of an element, through the stage's letterbox.
async function where(page, path) {
  const got = await inspect(page, 'get ' + path);
  if (!got.ok || !got.bounds) throw new Error('no element ' + path + ': ' + JSON.stringify(got));
  const [x0, y0, x1, y1] = got.bounds;
  const box = await page.evaluate(() => {
    const r = document.getElementById('stage').getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height };
  });
  const s = Math.min(box.w / 800, box.h / 600);
  return { x: box.x + (box.w - 800 * s) / 2 + s * (x0 + x1) / 2,
           y: box.y + (box.h - 600 * s) / 2 + s * (y0 + y1) / 2 };
}

// Runs the desktop driver over a script; its answers, one object a command.
function driver(script, args = []) {
  const bin = process.env.COOKGAME_BIN_DIR || path.join(root, 'build', 'bin');
  const out = execFileSync(path.join(bin, 'cookgame-driver'), ['--keep-going', ...args],
                           { input: script, maxBuffer: 1 << 28 }).toString();
  return out.split('\n').filter((l) => l !== '').map((l) => JSON.parse(l));
}

// Opens the page and sends a first command before the game's first tick, so the driver owns the
// clock from tick 0 as the desktop driver does.
async function openDriven(context, url) {
  const page = context.pages()[0] || await context.newPage();
  const errors = watchErrors(page);
  await page.goto(url, { waitUntil: 'commit' });
  await until(page, () => !!window.cookgame);
  const first = await command(page, 'state');
  return { page, errors, first };
}

module.exports.inspect = inspect;
module.exports.untilState = untilState;
module.exports.where = where;
module.exports.driver = driver;
module.exports.openDriven = openDriven;
