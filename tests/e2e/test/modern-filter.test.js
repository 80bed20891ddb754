// Modern layout: the filter box narrows the sidebar to the headings whose text holds what is typed, with the
// branches above them; Japanese is matched as typed and in its half-width forms, Latin letters in either case. The
// filter runs once an input method has composed the text, not at each of its steps.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { describeModernSites, nodeUrl, openPage, scrollToEntry, siteUrl, waitForAddress } from '../lib/modern.js';

const fold = (text) => text.normalize('NFKC').toLowerCase();

// What to type on each site, and the heading that the first match must be.
const QUERIES = {
  'modern-en-split1': [{ typed: 'USAG', first: 'Usage' }, { typed: 'q&a', first: 'Q&A' }],
  'modern-en-split0-numbered': [{ typed: 'requirE', first: '1.1 Requirements' }],
  'modern-ja-split2': [{ typed: '番号', first: '項目番号' }, { typed: 'ﾚﾍﾞﾙ', first: '分割レベル' }],
  'modern-ja-sjis-split3-numbered': [{ typed: 'コード', first: '1.1 文字コード' }],
  'modern-skipped-levels': [{ typed: 'deep', first: 'Deep' }],
  'modern-layout': [{ typed: 'KEY', first: 'Keys' }],
  'modern-large': [{ typed: 'トピック1234', first: 'トピック1234' }, { typed: 'ﾄﾋﾟｯｸ9999', first: 'トピック9999' },
    { typed: 'ピック', first: 'トピック1' }],
};

// The entries the sidebar should show: every match in outline order, each with every branch above it.
function expectedEntries(tree, typed) {
  const query = fold(typed);
  const matches = tree.nodes.map((n, i) => i).filter((i) => fold(tree.nodes[i].text).includes(query));
  const shown = new Set();
  for (const m of matches) for (let p = m; p >= 0 && !shown.has(p); p = tree.nodes[p].parent) shown.add(p);
  return { count: matches.length, entries: [...shown].sort((a, b) => a - b).map((i) => tree.nodes[i]) };
}

const drawnTexts = (page) => page.locator('.qm-tree a').allTextContents();

// The status of a filter that found n headings, its thousands grouped by commas whatever the browser's language.
function statusOf(lang, n) {
  const count = n.toLocaleString('en-US');
  if (lang.startsWith('ja')) return `${count} \u4ef6`;
  return n === 1 ? '1 heading' : `${count} headings`;
}
async function waitForStatus(page, n) {
  const lang = await page.evaluate(() => document.documentElement.lang);
  await page.waitForFunction((text) => document.querySelector('.qm-status').textContent === text, statusOf(lang, n));
}

describeModernSites(describe, test, 'modern layout: filter', async ({ site, tree, context }) => {
  const start = siteUrl(site, tree.pages.at(-1));
  const { page, errors } = await openPage(context, start);
  const before = await drawnTexts(page);
  const filter = page.locator('.qm-filter');
  // Emptied, the filter gives the tree back as it was.
  await filter.fill(QUERIES[site.name][0].typed);
  await page.waitForFunction(() => /[0-9]/.test(document.querySelector('.qm-status').textContent));
  await filter.fill('');
  await page.waitForFunction(() => document.querySelector('.qm-status').textContent === '');
  assert.deepEqual(await drawnTexts(page), before);
  for (const { typed, first } of QUERIES[site.name]) {
    await filter.fill(typed);
    const { count, entries } = expectedEntries(tree, typed);
    assert.ok(count > 0, `"${typed}" matches a heading`);
    await waitForStatus(page, count);
    // The window shows the first entries, and scrolled to the end, the last one.
    const drawn = await drawnTexts(page);
    assert.ok(drawn.length >= Math.min(entries.length, 10), `${drawn.length} entries drawn for "${typed}"`);
    assert.deepEqual(drawn, entries.slice(0, drawn.length).map((n) => n.text), `entries shown for "${typed}"`);
    const last = entries.at(-1);
    await scrollToEntry(page, `${tree.pages[last.page]}#${encodeURIComponent(last.id)}`);
    const matched = await page.locator('.qm-tree a.qm-match').allTextContents();
    assert.ok(matched.length > 0 && matched.every((text) => fold(text).includes(fold(typed))), `matches of "${typed}"`);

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

// Typing through an input method filters once, when the text is composed: the steps of the composition leave the
// tree as it was.
test('the filter waits for the composition to end', async () => {
  const { loadModernSites, readTree } = await import('../lib/modern-sites.js');
  const site = loadModernSites().find((s) => s.name === 'modern-ja-split2');
  const tree = readTree(site);
  const { launchBrowser } = await import('../lib/browser.js');
  const context = await launchBrowser();
  try {
    const { page } = await openPage(context, siteUrl(site, tree.pages[0]));
    const before = await drawnTexts(page);
    await page.locator('.qm-filter').click();
    const cdp = await context.newCDPSession(page);
    for (const step of ['ば', 'ばん', 'ばんご', 'ばんごう', '番号']) {
      await cdp.send('Input.imeSetComposition', { text: step, selectionStart: step.length, selectionEnd: step.length });
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      assert.equal(await page.locator('.qm-status').textContent(), '', `composing "${step}"`);
      assert.deepEqual(await drawnTexts(page), before);
    }
    await cdp.send('Input.insertText', { text: '番号' });
    const { count, entries } = expectedEntries(tree, '番号');
    await waitForStatus(page, count);
    assert.deepEqual(await drawnTexts(page), entries.map((n) => n.text));
  } finally {
    await context.close();
  }
});
