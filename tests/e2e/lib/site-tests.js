// One browser per test file and one test per generated site, each run on the site's frameset page as a
// user opens it, from file:// or from the local server. Any link that aims at a frame name that does not exist
// would open a window: none may.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launchBrowser } from './browser.js';
import { openSite, siteFileUrl } from './frameset.js';
import { sitesDir } from './paths.js';
import { startServer } from './server.js';
import { loadSites } from './sites.js';

// The browser and the server of the sites, for the tests of one file.
export function useBrowser() {
  let context;
  let server;
  before(async () => {
    [context, server] = await Promise.all([launchBrowser(), startServer(sitesDir)]);
  });
  after(async () => {
    await Promise.all([context?.close(), server?.close()]);
  });
  return () => ({ context, origin: server.origin });
}

export function describeSites(title, check) {
  const browser = useBrowser();
  describe(title, () => {
    for (const site of loadSites()) {
      test(site.name, async () => {
        const { context, origin } = browser();
        const windows = context.pages().length;
        const opened = await openSite(context, site, origin);
        await check({ site, ...opened, urlOf: (file) => siteFileUrl(site, file, origin) });
        assert.equal(context.pages().length, windows + 1, 'no window opened besides the frameset');
        await opened.page.close();
      });
    }
  });
  return browser;
}
