// Every recipe's walkthrough runs to its end through window.cookgame.command, answering exactly as
// the desktop driver does, line for line; and the sounds asked for reach Web Audio with their
// loop counts once a gesture has let audio start.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const s = require('./support');

const recipes = fs.readdirSync(path.join(s.root, 'recipes'))
  .filter((k) => fs.existsSync(path.join(s.root, 'recipes', k, 'walkthrough')));

test('every walkthrough answers in the page as the desktop driver answers', async () => {
  assert.ok(recipes.length >= 8, 'the recipes are found');
  const server = await s.serve();
  const browser = await s.browserWith();
  try {
    for (const key of recipes) {
      const script = fs.readFileSync(path.join(s.root, 'recipes', key, 'walkthrough'), 'utf8');
      const expected = s.driver(script);
      const { page, errors, first } = await s.openDriven(browser.context, server.url);
      assert.equal(first.shellFrame, 1, key + ': the driver owns the clock from the first frame');
      const answers = await page.evaluate(async (lines) => {
        const out = [];
        for (const line of lines) {
          const a = await window.cookgame.command(line);
          if (a !== null) out.push(JSON.parse(a));
        }
        return out;
      }, script.split('\n'));
      assert.deepStrictEqual(answers, expected, key);
      assert.ok(answers.every((a) => a.ok), key + ' runs to its end');
      assert.deepStrictEqual(errors, [], key);
    }
  } finally {
    await browser.close();
    server.stop();
  }
});

test('sounds reach Web Audio with their loop counts, from the first gesture on', async () => {
  const server = await s.serve();
  const browser = await s.browserWith();
  try {
    const { page, errors } = await s.openGame(browser.context, server.url);
    await s.untilState(page, (st) => st.shell === 'title');
    assert.deepStrictEqual(await page.evaluate(() => window.cookgame.sounds()), [],
                           'nothing sounds before a gesture');
    const play = await s.where(page, 'shell/playBut');
    await page.mouse.click(play.x, play.y);
    await s.untilState(page, (st) => st.shell === 'menu');
    const dish = await s.where(page, 'shell/chicken');
    await page.mouse.click(dish.x, dish.y);
    await s.untilState(page, (st) => st.screen === 'title');
    await s.untilState(page, () => true);
    await page.waitForTimeout(300);
    const started = await page.evaluate(() => window.cookgame.sounds());
    const music = started.filter((p) => p.file.endsWith('/bg-chickenpadthai.wav'));
    assert.equal(music.length, 1, 'the recipe\'s music starts once: ' + JSON.stringify(started));
    assert.equal(music[0].loops, 1000);
    assert.equal(music[0].loop, true);
    const once = started.filter((p) => p.loops <= 1);
    assert.ok(once.every((p) => !p.loop), 'a sound played once does not loop');
    assert.deepStrictEqual(errors, []);
  } finally {
    await browser.close();
    server.stop();
  }
});

test('music asked for before the first gesture starts with it, once', async () => {
  const server = await s.serve();
  const browser = await s.browserWith();
  try {
    const { page, errors } = await s.openDriven(browser.context, server.url);
    for (const line of ['until state title within 200', 'click shell/playBut', 'until state menu',
                        'click shell/chicken', 'until screen title within 10', 'tick 30']) {
      assert.ok((await s.command(page, line)).ok, line);
    }
    assert.deepStrictEqual(await page.evaluate(() => window.cookgame.sounds()), []);
    await page.mouse.click(400, 300);
    await page.waitForTimeout(300);
    await page.mouse.click(400, 300);
    await page.waitForTimeout(300);
    const started = await page.evaluate(() => window.cookgame.sounds());
    assert.deepStrictEqual(started.map((p) => [p.file, p.loops, p.loop]),
                           [['/assets/sounds/bg-chickenpadthai.wav', 1000, true]]);
    assert.deepStrictEqual(errors, []);
  } finally {
    await browser.close();
    server.stop();
  }
});
