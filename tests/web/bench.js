// Benchmarks of the web game (figures for the README, not timed tests): the whole download
// gzipped, file by file; the first frame after the page loads; a frame drawn from the renderer's
// cached layers at 800 x 600. usage: node tests/web/bench.js
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const s = require('./support');

function sizes() {
  const groups = {};
  let raw = 0, gz = 0;
  const walk = (dir) => {
    for (const f of fs.readdirSync(dir, { withFileTypes: true })) {
      const p = path.join(dir, f.name);
      if (f.isDirectory()) {
        walk(p);
        continue;
      }
      const data = fs.readFileSync(p);
      const z = zlib.gzipSync(data, { level: 9 }).length;
      const rel = path.relative(s.served, p);
      const group = rel.startsWith('assets/sounds/') ? 'sound descriptions'
        : rel.endsWith('.movie') ? 'movies' : rel.endsWith('.wasm') ? 'wasm'
        : rel.endsWith('.js') ? 'scripts' : rel.endsWith('.png') || rel.endsWith('.svg') ? 'icons'
        : 'page and settings';
      groups[group] = groups[group] || { raw: 0, gz: 0 };
      groups[group].raw += data.length;
      groups[group].gz += z;
      raw += data.length;
      gz += z;
    }
  };
  walk(s.served);
  return { groups, raw, gz };
}

async function main() {
  const kb = (n) => (n / 1024).toFixed(0) + ' KB';
  const { groups, raw, gz } = sizes();
  for (const [g, v] of Object.entries(groups)) console.log(`${g}: ${kb(v.raw)} raw, ${kb(v.gz)} gzipped`);
  console.log(`download: ${kb(raw)} raw, ${kb(gz)} gzipped`);

  const server = await s.serve();
  const browser = await s.browserWith();
  try {
    const firsts = [];
    for (let i = 0; i < 5; i++) {
      const { page } = await s.openGame(browser.context, server.url + '?run=' + i);
      firsts.push(await page.evaluate(() => window.cookgame.firstFrameMs));
    }
    firsts.sort((a, b) => a - b);
    console.log(`first frame after navigation: median ${firsts[2].toFixed(0)} ms (of ${firsts.map((f) => f.toFixed(0)).join(', ')})`);

    const { page } = await s.openDriven(browser.context, server.url);
    for (const line of ['until state title within 200', 'click shell/playBut', 'until state menu',
                        'click shell/chicken', 'until screen title within 10', 'click game/playBut',
                        'until screen f1 within 5', 'tick 60']) {
      await s.command(page, line);
    }
    const times = await page.evaluate(() => {
      // Reading a pixel back makes the browser finish the drawing, not only record it.
      const ctx = document.getElementById('stage').getContext('2d');
      const t = [];
      for (let i = 0; i < 200; i++) {
        const t0 = performance.now();
        window.cookgame.drawFrame();
        ctx.getImageData(0, 0, 1, 1);
        t.push(performance.now() - t0);
      }
      return t;
    });
    times.sort((a, b) => a - b);
    console.log(`cached frame at 800 x 600 (a recipe screen): median ${times[100].toFixed(2)} ms, 90th ${times[180].toFixed(2)} ms`);
  } finally {
    await browser.close();
    server.stop();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
