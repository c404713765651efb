// A phone's Back (Escape) at the menu leaves the game cleanly: the game exits and the page goes
// back where the player came from, or its tab closes (a phone reports an ARM processor, whose
// game takes Back).
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const s = require('./support');

const phone = {
  viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
             'Chrome/120.0.0.0 Mobile Safari/537.36',
};

async function toMenu(page) {
  await s.untilState(page, (st) => st.shell === 'title');
  const play = await s.where(page, 'shell/playBut');
  await page.touchscreen.tap(play.x, play.y);
  await s.untilState(page, (st) => st.shell === 'menu');
}

test('Back on a phone leaves the game and the page, never half-way', async () => {
  const server = await s.serve();
  const browser = await s.browserWith(phone);
  try {
    const page = browser.context.pages()[0];
    await page.goto(server.url + 'manifest.webmanifest');
    const { errors } = await s.openGame(browser.context, server.url);
    await toMenu(page);
    await page.keyboard.press('Escape');
    await page.waitForURL(/manifest\.webmanifest$/);
    assert.deepStrictEqual(errors, []);
  } finally {
    await browser.close();
    server.stop();
  }
});

test('in a tab of its own, Back ends the game and closes the tab', async () => {
  const server = await s.serve();
  const browser = await s.browserWith(phone);
  try {
    const opener = browser.context.pages()[0];
    await opener.goto(server.url + 'manifest.webmanifest');
    const [page] = await Promise.all([
      browser.context.waitForEvent('page'),
      opener.evaluate((url) => { window.open(url); }, server.url),
    ]);
    const errors = s.watchErrors(page);
    await s.until(page, () => window.cookgame && window.cookgame.firstFrameMs !== null);
    await toMenu(page);
    // The tab closes on the key going down, before its release could be sent.
    await Promise.all([page.waitForEvent('close'), page.keyboard.down('Escape').catch(() => {})]);
    assert.deepStrictEqual(errors, []);
  } finally {
    await browser.close();
    server.stop();
  }
});
