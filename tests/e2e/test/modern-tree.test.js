// Modern layout: the sidebar holds one entry per heading, and each entry, clicked, shows its heading with the
// address bar at that page and id and the entry marked; a big site's tree is drawn from the files it needs.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { describeModernSites, nodeUrl, openPage, revealEntry, shownSection, siteUrl, visited, waitForAddress }
  from '../lib/modern.js';
import { readOutline, shownHeading } from '../lib/outline.js';
import { examplesDir } from '../lib/paths.js';
import { LARGE_COUNT } from '../lib/modern-sites.js';

describeModernSites(describe, test, 'modern layout: tree entries', async ({ site, tree, context }) => {
  // The outline as typed: the Shift_JIS site's is the example's.
  const typed = site.shiftJis ? join(examplesDir, site.example) : site.source;
  const headings = readOutline(typed).map((h) => shownHeading(h, site.number));
  assert.deepEqual(tree.nodes.map((n) => n.text), headings, 'one node per heading, in order');
  if (site.large) assert.equal(tree.nodes.length, LARGE_COUNT);
  const { page, errors } = await openPage(context, siteUrl(site, tree.pages[0]));
  for (const i of visited(site, tree)) {
    const node = tree.nodes[i];
    const entry = await revealEntry(page, site, tree, i);
    assert.equal(await entry.textContent(), node.text);
    const expected = nodeUrl(site, tree, node);
    await entry.click();
    await waitForAddress(page, expected);
    const shown = await shownSection(page);
    assert.deepEqual({ hash: shown.hash, heading: shown.heading, atTop: shown.atTop, marked: shown.marked },
      { hash: node.id, heading: node.text, atTop: true, marked: [node.text] }, `entry "${node.text}"`);
    assert.ok(shown.markedInView, `the entry of "${node.text}" is in view`);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

// On a big site a page loads only the files of headings it shows: its own branch and the entries in view are there
// at once; the rest come when a branch is opened, or when the browser is idle.
test('the tree of a big site is drawn from the files of the headings in view', async () => {
  const { loadModernSites, readTree } = await import('../lib/modern-sites.js');
  const { launchBrowser } = await import('../lib/browser.js');
  const site = loadModernSites().find((s) => s.large);
  const tree = readTree(site);
  const context = await launchBrowser();
  try {
    const node = tree.nodes[Math.floor(tree.nodes.length / 2)];
    const page = await context.newPage();
    // The idle time is kept from coming: the page is checked before it goes on loading.
    await page.addInitScript(() => { window.requestIdleCallback = () => 0; });
    await page.goto(nodeUrl(site, tree, node));
    await page.waitForSelector('.qm-tree a[aria-current]', { state: 'attached' });
    const loaded = () => page.evaluate(() => [...document.scripts].filter((s) => /tree\d+\.js$/.test(s.src)).length);
    const files = readFileSync(join(site.dir, `${site.prefix}tree.js`), 'latin1').match(/"files":(\d+)/)[1];
    const first = await loaded();
    assert.ok(first > 0 && first <= 3, `${first} of ${files} files of headings loaded at once`);
    assert.equal(await page.locator('.qm-tree a[aria-current]').textContent(), node.text, 'the entry is there at once');
    assert.ok(await page.locator('.qm-tree li').count() < 200, 'only the entries in view are drawn');
    // Opened, the whole tree is there: the last entry, far from this one, in its branch.
    const last = await revealEntry(page, site, tree, tree.nodes.length - 1);
    assert.equal(await last.textContent(), tree.nodes.at(-1).text);
    assert.ok(await loaded() > first, 'more files were loaded as branches opened');
    await page.close();
  } finally {
    await context.close();
  }
});
