// The page's query picks the tap assist and the texts' language (else the browser's, else
// English), and the page's keys move the keyboard focus.
'use strict';
const test = require('node:test');
const assert = require('node:assert');
const s = require('./support');

const cases = [
  { query: '?assist=1&lang=de', locale: 'en-US', assist: true, lang: 'de' },
  { query: '', locale: 'fr-FR', assist: false, lang: 'fr' },
  { query: '?lang=zz', locale: 'es-ES', assist: false, lang: 'en' },
];

for (const c of cases) {
  test(`${c.query || 'no query'} in a ${c.locale} browser: assist ${c.assist}, ${c.lang}`,
       async () => {
    const server = await s.serve();
    const browser = await s.browserWith({ locale: c.locale });
    try {
      const { page, errors } = await s.openGame(browser.context, server.url + c.query);
      await s.untilState(page, (st) => st.shell === 'title');
      await page.keyboard.press('Tab');
      const state = await s.command(page, 'state');
      assert.strictEqual(state.assist, c.assist);
      assert.strictEqual(state.lang, c.lang);
      assert.notStrictEqual(state.focus, null);
      assert.deepStrictEqual(errors, []);
    } finally {
      await browser.close();
      server.stop();
    }
  });
}
