// Modern layout: a page's address with an id, opened directly, shows that section with the tree marked and opened
// there; the numeric anchors of the frameset layout land on the same headings, on the content pages and, sent on
// by the start page, from an old frameset address.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { describeModernSites, nodeUrl, openPage, shownSection, siteUrl, visited, waitForAddress }
  from '../lib/modern.js';

const anchorName = (n) => String(n).padStart(6, '0');

describeModernSites(describe, test, 'modern layout: addresses opened directly', async ({ site, tree, context }) => {
  for (const i of visited(site, tree, 15)) {
    const node = tree.nodes[i];
    const url = nodeUrl(site, tree, node);
    const { page, errors } = await openPage(context, url);
    const shown = await shownSection(page);
    assert.deepEqual(shown, { hash: node.id, heading: node.text, atTop: true, marked: [node.text],
      markedHref: url, markedInView: true }, `opening ${url}`);
    const section = tree.nodes.find((n) => n.page === node.page);
    assert.equal(await page.title(), section.parent < 0 ? tree.title : `${section.text} — ${tree.title}`);

    // The same heading by its numeric anchor on its page, and from the start page.
    const numeric = siteUrl(site, `${tree.pages[node.page]}#${anchorName(node.anchor)}`);
    await page.goto(numeric);
    const byAnchor = await shownSection(page);
    assert.deepEqual([byAnchor.heading, byAnchor.atTop, byAnchor.marked], [node.text, true, [node.text]],
      `opening ${numeric}`);
    await page.goto(siteUrl(site, `${encodeURIComponent(`${site.prefix}index.html`)}#${anchorName(node.anchor)}`));
    await waitForAddress(page, url);
    assert.equal((await shownSection(page)).heading, node.text, 'the start page sends an old address on');
    assert.deepEqual(errors, []);
    await page.close();
  }
});
