// The page's canvas shows the menu and a recipe's screen as the desktop driver's snapshots show
// them, within a small tolerance (the browser's and Pango's text differ at glyph edges).
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const s = require('./support');

function rgba(png) {
  return execFileSync('convert', ['png:-', '-depth', '8', 'rgba:-'], { input: png, maxBuffer: 1 << 26 });
}

// Share of pixels whose largest channel difference exceeds `level`, and the mean difference.
function compare(a, b) {
  assert.equal(a.length, b.length);
  let far = 0, sum = 0;
  for (let i = 0; i < a.length; i += 4) {
    let d = 0;
    for (let c = 0; c < 3; c++) d = Math.max(d, Math.abs(a[i + c] - b[i + c]));
    sum += d;
    if (d > 48) far++;
  }
  const n = a.length / 4;
  return { far: far / n, mean: sum / n };
}

const screens = {
  menu: ['until state title within 200', 'click shell/playBut', 'until state menu', 'tick 20'],
  recipe: ['until state title within 200', 'click shell/playBut', 'until state menu',
           'click shell/chicken', 'until screen title within 10', 'click game/playBut',
           'until screen f1 within 5', 'until frame game/inst 3 within 200', 'tick 10'],
};

test('the menu and a recipe screen match the driver\'s snapshots', async (t) => {
  const server = await s.serve();
  const browser = await s.browserWith();
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'cookgame-pixels-'));
  try {
    for (const [name, lines] of Object.entries(screens)) {
      const file = path.join(dir, name + '.png');
      s.driver(lines.concat('snapshot ' + file).join('\n') + '\n');
      const { page, errors } = await s.openDriven(browser.context, server.url);
      for (const line of lines) assert.ok((await s.command(page, line)).ok, line);
      const png = await page.evaluate(() => {
        window.cookgame.drawFrame();
        return document.getElementById('stage').toDataURL('image/png');
      });
      const shown = Buffer.from(png.split(',')[1], 'base64');
      const diff = compare(rgba(shown), rgba(fs.readFileSync(file)));
      if (process.env.COOKGAME_KEEP_PIXELS) fs.writeFileSync(path.join(dir, name + '-web.png'), shown);
      t.diagnostic(`${name}: ${(diff.far * 100).toFixed(2)}% of pixels differ, mean ${diff.mean.toFixed(2)}`);
      assert.ok(diff.far < 0.02 && diff.mean < 3,
                `${name}: ${(diff.far * 100).toFixed(2)}% of pixels differ, mean ${diff.mean.toFixed(2)}`);
      assert.deepStrictEqual(errors, []);
    }
  } finally {
    await browser.close();
    server.stop();
    if (!process.env.COOKGAME_KEEP_PIXELS) fs.rmSync(dir, { recursive: true, force: true });
  }
});
