// The page keeps working when the network does not: reloaded offline it starts and plays from
// its service worker's cache; a movie or settings file that fails to load is said on the page
// while the menu goes on working.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const s = require('./support');

async function click(page, element) {
  const p = await s.where(page, element);
  await page.mouse.click(p.x, p.y);
}

test('reloaded with the network gone, the game starts and plays', async () => {
  const server = await s.serve();
  const browser = await s.browserWith();
  try {
    const { page, errors } = await s.openGame(browser.context, server.url);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await s.until(page, () => !!navigator.serviceWorker.controller ||
                              navigator.serviceWorker.ready.then((r) => !!r.active));
    await browser.context.setOffline(true);
    server.stop();
    await page.reload();
    await s.until(page, () => window.cookgame && window.cookgame.firstFrameMs !== null);
    await s.untilState(page, (st) => st.shell === 'title');
    await click(page, 'shell/playBut');
    await s.untilState(page, (st) => st.shell === 'menu');
    await click(page, 'shell/steak');
    await s.untilState(page, (st) => st.recipe === 'steakaupoivre' && st.screen === 'title');
    assert.equal(await page.evaluate(() => document.getElementById('message').hidden), true);
    assert.deepStrictEqual(errors, []);
  } finally {
    await browser.close();
    server.stop();
  }
});

test('a missing movie and broken settings are said on the page; the menu goes on', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'cookgame-broken-'));
  fs.cpSync(s.served, dir, { recursive: true });
  fs.rmSync(path.join(dir, 'assets', 'chickenpadthai.movie'));
  fs.writeFileSync(path.join(dir, 'assets', 'settings.json'), '{"storeLink": ');
  const server = await s.serve(dir);
  const browser = await s.browserWith();
  try {
    const { page, errors } = await s.openGame(browser.context, server.url);
    const shown = () => page.evaluate(() => {
      const m = document.getElementById('message');
      return m.hidden ? '' : m.textContent;
    });
    await s.untilState(page, (st) => st.shell === 'title');
    assert.match(await shown(), /settings\.json/);
    await click(page, 'shell/playBut');
    await s.untilState(page, (st) => st.shell === 'menu');
    await click(page, 'shell/chicken');
    await s.until(page, () => /chickenpadthai/.test(document.getElementById('message').textContent));
    assert.match(await shown(), /cannot load recipe game 'chickenpadthai'/);
    await s.untilState(page, (st) => st.shell === 'menu');
    await click(page, 'shell/macaroni');
    await s.untilState(page, (st) => st.recipe === 'classicmacaronisalad' && st.screen === 'title');
    // The failed fetch is the browser's own line; nothing else may complain.
    assert.deepStrictEqual(errors.filter((e) => !/chickenpadthai\.movie|404/.test(e)), []);
  } finally {
    await browser.close();
    server.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
