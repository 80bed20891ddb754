// Modern layout: the sidebar holds one entry per heading, and each entry, clicked, shows its heading with the
// address bar at that page and id and the entry marked.
import assert from 'node:assert/strict';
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
