// One browser per test file and one test per generated site, each run on the site's frameset page as a
// user opens it. Any link that aims at a frame name that does not exist would open a window: none may.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launchBrowser } from './browser.js';
import { openSite } from './frameset.js';
import { loadSites } from './sites.js';

export function useBrowser() {
  let context;
  before(async () => { context = await launchBrowser(); });
  after(async () => { await context?.close(); });
  return () => context;
}

export function describeSites(title, check) {
  const browser = useBrowser();
  describe(title, () => {
    for (const site of loadSites()) {
      test(site.name, async () => {
        const context = browser();
        const windows = context.pages().length;
        const opened = await openSite(context, site);
        await check({ site, ...opened });
        assert.equal(context.pages().length, windows + 1, 'no window opened besides the frameset');
        await opened.page.close();
      });
    }
  });
  return browser;
}
