// Modern layout without script: each content page links to the plain tree page, whose entries lead to every
// heading; the start page goes on by itself to the first content page with body text.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launchWith } from '../lib/browser.js';
import { siteUrl } from '../lib/modern.js';
import { loadModernSites, readTree } from '../lib/modern-sites.js';

describe('modern layout without script', () => {
  let noScript;
  before(async () => { noScript = await launchWith({ javaScriptEnabled: false }); });
  after(async () => { await noScript?.browser.close(); });

  for (const site of loadModernSites()) {
    test(site.name, async () => {
      const tree = readTree(site);
      const page = await noScript.context.newPage();
      await page.goto(siteUrl(site, tree.pages.at(-1)));
      const link = page.locator('#qm-nav a[href]');
      assert.equal(await link.count(), 1, 'the sidebar holds one link');
      await link.click();
      await page.waitForURL(siteUrl(site, tree.tree));
      assert.deepEqual(await page.locator('main li > a').allTextContents(), tree.nodes.map((n) => n.text));
      const hrefs = await page.locator('main li > a').evaluateAll((links) => links.map((a) => a.getAttribute('href')));
      assert.deepEqual(hrefs.map(decodeURIComponent),
        tree.nodes.map((n) => `${decodeURIComponent(tree.pages[n.page])}#${n.id}`), 'each entry leads to its heading');
      // The last entry, clicked, shows its heading.
      const last = tree.nodes.at(-1);
      await page.locator('main li > a').last().click();
      await page.waitForLoadState();
      assert.equal(decodeURIComponent(new URL(page.url()).hash.slice(1)), last.id);
      assert.equal(await page.evaluate((id) => document.getElementById(id)?.textContent, last.id), last.text);

      await page.goto(siteUrl(site, encodeURIComponent(`${site.prefix}index.html`)));
      await page.waitForURL(siteUrl(site, tree.pages[tree.start]));
      await page.close();
    });
  }
});
