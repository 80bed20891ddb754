// Modern layout: every mention that the converter linked leads to its heading, with the address bar at that page
// and id and the heading's entry marked in the sidebar.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { describeModernSites, openPage, shownSection, siteUrl, waitForAddress } from '../lib/modern.js';

// The links in the text: not the breadcrumb's, the pages' at the end or a heading's link to itself.
const TEXT_LINKS = 'main p a[href]';

// The pages a test visits: all of them on the examples, a spread of them on the large site.
const pagesOf = (site, tree) => (site.large
  ? tree.pages.filter((_, i) => i % Math.floor(tree.pages.length / 6) === 1)
  : tree.pages);

describeModernSites(describe, test, 'modern layout: cross-links', async ({ site, tree, context }) => {
  let followed = 0;
  for (const reference of pagesOf(site, tree)) {
    const url = siteUrl(site, reference);
    const { page, errors } = await openPage(context, url);
    const count = await page.locator(TEXT_LINKS).count();
    for (let i = 0; i < count; i++) {
      // Start each link from the top of a freshly loaded page, so that a same-page link must scroll.
      if (i > 0) await page.goto(url);
      const link = page.locator(TEXT_LINKS).nth(i);
      const [href, target, text] = await Promise.all(
        [link.getAttribute('href'), link.getAttribute('target'), link.textContent()]);
      assert.equal(target, null, `"${text}" opens in the same window`);
      const expected = new URL(href, url).href;
      await link.click();
      await waitForAddress(page, expected);
      const shown = await shownSection(page);
      // Links carry the heading text without the number that numbering puts in front of the heading.
      assert.ok(shown.heading === text || shown.heading?.endsWith(` ${text}`),
        `"${text}" on ${reference} leads to "${shown.heading}"`);
      assert.ok(shown.atTop, `"${text}" on ${reference} shows its heading at the top`);
      assert.deepEqual(shown.marked, [shown.heading], 'the heading is marked in the sidebar');
      followed++;
    }
    assert.deepEqual(errors, []);
    await page.close();
  }
  assert.ok(followed > 0, 'the site has cross-links');
});
