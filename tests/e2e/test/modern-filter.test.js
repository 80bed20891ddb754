// Modern layout: the filter box narrows the sidebar to the headings whose text holds what is typed, with the
// branches above them; Japanese is matched as typed and in its half-width forms, Latin letters in either case.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { describeModernSites, nodeUrl, openPage, siteUrl, waitForAddress } from '../lib/modern.js';

const SHOWN_MATCHES = 1000;
const fold = (text) => text.normalize('NFKC').toLowerCase();

// What to type on each site, and the heading that the first match must be.
const QUERIES = {
  'modern-en-split1': [{ typed: 'USAG', first: 'Usage' }, { typed: 'q&a', first: 'Q&A' }],
  'modern-en-split0-numbered': [{ typed: 'requirE', first: '1.1 Requirements' }],
  'modern-ja-split2': [{ typed: '番号', first: '項目番号' }, { typed: 'ﾚﾍﾞﾙ', first: '分割レベル' }],
  'modern-ja-sjis-split3-numbered': [{ typed: 'コード', first: '1.1 文字コード' }],
  'modern-skipped-levels': [{ typed: 'deep', first: 'Deep' }],
  'modern-large': [{ typed: 'トピック1234', first: 'トピック1234' }, { typed: 'ﾄﾋﾟｯｸ9999', first: 'トピック9999' },
    { typed: 'ピック', first: 'トピック1' }],
};

// The entries the sidebar should show: the first matches in outline order, each with every branch above it.
function expectedEntries(tree, typed) {
  const query = fold(typed);
  const matches = tree.nodes.map((n, i) => i).filter((i) => fold(tree.nodes[i].text).includes(query));
  const shown = new Set();
  for (const m of matches.slice(0, SHOWN_MATCHES)) {
    for (let p = m; p >= 0 && !shown.has(p); p = tree.nodes[p].parent) shown.add(p);
  }
  return { count: matches.length, entries: [...shown].sort((a, b) => a - b).map((i) => tree.nodes[i].text) };
}

describeModernSites(describe, test, 'modern layout: filter', async ({ site, tree, context }) => {
  const start = siteUrl(site, tree.pages.at(-1));
  const { page, errors } = await openPage(context, start);
  const before = await page.locator('.qm-tree a').allTextContents();
  const filter = page.locator('.qm-filter');
  // Emptied, the filter gives the tree back as it was.
  await filter.fill(QUERIES[site.name][0].typed);
  await filter.fill('');
  assert.deepEqual(await page.locator('.qm-tree a').allTextContents(), before);
  for (const { typed, first } of QUERIES[site.name]) {
    await filter.fill(typed);
    const { count, entries } = expectedEntries(tree, typed);
    assert.ok(count > 0, `"${typed}" matches a heading`);
    assert.deepEqual(await page.locator('.qm-tree a').allTextContents(), entries, `entries shown for "${typed}"`);
    const matched = await page.locator('.qm-tree a.qm-match').allTextContents();
    assert.ok(matched.length > 0 && matched.every((text) => fold(text).includes(fold(typed))), `matches of "${typed}"`);
    const status = await page.locator('.qm-status').textContent();
    assert.ok(status.includes(count.toLocaleString()), `status "${status}" counts ${count}`);
    if (count > SHOWN_MATCHES) assert.ok(status.includes(SHOWN_MATCHES.toLocaleString()), status);

    // Enter opens the first match.
    const target = tree.nodes.find((n) => fold(n.text).includes(fold(typed)));
    assert.equal(target.text, first);
    await filter.press('Enter');
    await waitForAddress(page, nodeUrl(site, tree, target));
    assert.equal(await page.locator('h1, h2, h3, h4, h5, h6').filter({ hasText: first }).first().textContent(), first);
    if (page.url().split('#')[0] !== start) await page.goto(start);
  }
  assert.deepEqual(errors, []);
  await page.close();
});
