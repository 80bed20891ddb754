// The frameset page shows the tree on the left and the first content page on the right.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { basename, join } from 'node:path';
import { test } from 'node:test';
import { atAnchor, openSite, waitForUrl } from '../lib/frameset.js';
import { outDir } from '../lib/paths.js';
import { describeSites } from '../lib/site-tests.js';
import { loadSites } from '../lib/sites.js';

const fileOf = (frame) => decodeURIComponent(basename(new URL(frame.url()).pathname));

// The title as a browser shows it: white space at its ends dropped, runs of it made one space.
const shownTitle = (text) => text.replace(/[\t\n\f\r ]+/g, ' ').trim();

const browser = describeSites('frameset page', async ({ site, page, tree, content }) => {
  assert.equal(await page.title(), shownTitle(site.prefix));
  assert.equal(fileOf(tree), `${site.prefix}tree.html`);
  assert.equal(fileOf(content), `${site.prefix}content${site.split === 0 ? '' : '1'}.html`);

  // The tree sits left of the content, narrower, and each frame shows its page: the root's entry and heading.
  const [treeBox, contentBox] = await Promise.all(
    ['tree', 'content'].map((name) => page.locator(`frame[name="${name}"]`).boundingBox()));
  assert.ok(treeBox.x + treeBox.width <= contentBox.x, 'tree frame left of the content frame');
  assert.ok(treeBox.width < contentBox.width, 'tree frame narrower than the content frame');
  assert.equal(await tree.locator('body > a').first().textContent(), site.prefix);
  assert.equal(await content.locator('h1').textContent(), site.prefix);
});

// docs/site.png is a copy of this picture: the numbered English site after "2 Usage" was clicked in its tree.
test('screenshot of a site', async () => {
  const site = loadSites().find((s) => s.name === 'en-split1-numbered');
  const { context, origin } = browser();
  const { page, tree, content } = await openSite(context, site, origin);
  const entry = tree.getByText('2 Usage', { exact: true });
  await entry.click();
  await waitForUrl(content, new URL(await entry.getAttribute('href'), tree.url()).href);
  assert.equal((await atAnchor(content)).heading, '2 Usage');
  mkdirSync(outDir, { recursive: true });
  await page.screenshot({ path: join(outDir, 'screenshot.png') });
  await page.close();
});
