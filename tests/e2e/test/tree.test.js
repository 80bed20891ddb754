// Every entry of the tree page, clicked, shows its heading in the content frame.
import assert from 'node:assert/strict';
import { atAnchor, waitForUrl } from '../lib/frameset.js';
import { readOutline, shownHeading } from '../lib/outline.js';
import { describeSites } from '../lib/site-tests.js';

describeSites('tree page', async ({ site, tree, content }) => {
  const treeUrl = tree.url();
  const entries = tree.locator('a');
  const texts = await entries.allTextContents();
  const headings = readOutline(site.text);
  assert.deepEqual(texts, headings.map((h) => shownHeading(h, site.number)), 'one entry per heading, in order');

  for (let i = 0; i < texts.length; i++) {
    const entry = entries.nth(i);
    const expected = new URL(await entry.getAttribute('href'), treeUrl).href;
    await entry.click();
    await waitForUrl(content, expected);
    assert.deepEqual(await atAnchor(content), {
      name: new URL(expected).hash.slice(1), found: true, heading: texts[i], scrolled: true,
    }, `entry "${texts[i]}"`);
    assert.equal(tree.url(), treeUrl, 'the tree frame stays');
  }
});
