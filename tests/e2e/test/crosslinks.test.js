// Every mention that the converter linked leads to its heading, on the same page or in the content frame.
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { atAnchor, waitForUrl } from '../lib/frameset.js';
import { describeSites } from '../lib/site-tests.js';

describeSites('cross-links', async ({ site, tree, content, urlOf }) => {
  const treeUrl = tree.url();
  const pages = readdirSync(site.dir)
    .filter((f) => f.startsWith(`${site.prefix}content`) && f.endsWith('.html'));
  let followed = 0;
  for (const file of pages) {
    const pageUrl = urlOf(file);
    await content.goto(pageUrl);
    const count = await content.locator('a[href]').count();
    for (let i = 0; i < count; i++) {
      // Start each link from the top of a freshly loaded page, so that a same-page link must scroll.
      if (i > 0) await content.goto(pageUrl);
      const link = content.locator('a[href]').nth(i);
      const [href, target, text] = await Promise.all(
        [link.getAttribute('href'), link.getAttribute('target'), link.textContent()]);
      const expected = new URL(href, pageUrl);
      const samePage = expected.pathname === new URL(pageUrl).pathname;
      assert.equal(target, samePage ? null : 'content', `target of "${text}" on ${file}`);
      await link.click();
      await waitForUrl(content, expected.href);
      const shown = await atAnchor(content);
      assert.ok(shown.found && shown.scrolled, `"${text}" on ${file} shows its anchor: ${JSON.stringify(shown)}`);
      // Links carry the heading text without the number that numbering puts in front of the heading.
      assert.ok(shown.heading === text || shown.heading.endsWith(` ${text}`),
        `"${text}" on ${file} leads to "${shown.heading}"`);
      assert.equal(tree.url(), treeUrl, 'the tree frame stays');
      followed++;
    }
  }
  assert.ok(followed > 0, 'the site has cross-links');
});
