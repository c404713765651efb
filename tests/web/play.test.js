// Real mouse clicks on a desktop and real touches on a phone play from the intro to the menu and
// through the first steps of a recipe, with nothing said on the console.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const s = require('./support');

// Intro, title, menu, the pad thai's title, its first screen and its first drag, by `input`:
// { tap(point), drag(point, where) }: points in page pixels, `where` giving the drop's point
// once the drag has started (the drop zone moves when an ingredient is picked up).
async function playFirstSteps(page, input) {
  await s.untilState(page, (st) => st.shell === 'title');
  await input.tap(await s.where(page, 'shell/playBut'));
  await s.untilState(page, (st) => st.shell === 'menu');
  await input.tap(await s.where(page, 'shell/chicken'));
  await s.untilState(page, (st) => st.screen === 'title');
  await input.tap(await s.where(page, 'game/playBut'));
  await s.untilState(page, (st) => st.screen === 'f1');
  const armed = async () => (await s.inspect(page, 'get game/item1_mc')).armed;
  for (let i = 0; !(await armed()); i++) {
    assert.ok(i < 600, 'the first ingredient is never armed');
    await page.waitForTimeout(50);
  }
  await input.drag(await s.where(page, 'game/item1_mc'), () => s.where(page, 'game/hitMC1_mc'));
  for (let i = 0; !(await s.inspect(page, 'get game/item2_mc')).armed; i++) {
    assert.ok(i < 600, 'the first drop did not arm the next ingredient');
    await page.waitForTimeout(50);
  }
}

async function slide(move, from, to) {
  for (let i = 1; i <= 8; i++) {
    await move(from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8);
  }
}

test('mouse clicks play from the intro into a recipe', async () => {
  const server = await s.serve();
  const browser = await s.browserWith();
  try {
    const { page, errors } = await s.openGame(browser.context, server.url);
    const mouse = page.mouse;
    await playFirstSteps(page, {
      tap: async (p) => mouse.click(p.x, p.y),
      drag: async (from, target) => {
        await mouse.move(from.x, from.y);
        await mouse.down();
        const to = await target();
        await slide((x, y) => mouse.move(x, y), from, to);
        await mouse.up();
      },
    });
    const next = await s.where(page, 'game/item2_mc');
    await mouse.move(next.x, next.y);
    await page.waitForTimeout(100);
    assert.equal(await page.evaluate(() => document.getElementById('stage').style.cursor),
                 'pointer', 'the hand shows over the armed ingredient');
    assert.deepStrictEqual(errors, []);
  } finally {
    await browser.close();
    server.stop();
  }
});

test('touches on a phone play from the intro into a recipe', async () => {
  const server = await s.serve();
  const browser = await s.browserWith({
    viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
  });
  try {
    const { page, errors } = await s.openGame(browser.context, server.url);
    const size = await page.evaluate(() => {
      const c = document.getElementById('stage');
      return [c.width, c.height, c.clientWidth, c.clientHeight];
    });
    assert.deepStrictEqual(size, [844 * 3, 390 * 3, 844, 390], 'canvas pixels are CSS size x ratio');
    const cdp = await browser.context.newCDPSession(page);
    const touch = (type, p) => cdp.send('Input.dispatchTouchEvent',
      { type, touchPoints: p ? [{ x: p.x, y: p.y }] : [] });
    await playFirstSteps(page, {
      tap: async (p) => page.touchscreen.tap(p.x, p.y),
      drag: async (from, target) => {
        await touch('touchStart', from);
        const to = await target();
        await slide((x, y) => touch('touchMove', { x, y }), from, to);
        await touch('touchEnd');
      },
    });
    const scrolled = await page.evaluate(() => [window.scrollX, window.scrollY, visualViewport.scale]);
    assert.deepStrictEqual(scrolled, [0, 0, 1], 'the page neither scrolls nor zooms');
    assert.deepStrictEqual(errors, []);
  } finally {
    await browser.close();
    server.stop();
  }
});
