// Modern layout: the full-text search finds words and Japanese phrases of the text body, in either case, width or
// kana, on UTF-8 and Shift_JIS sites, opened from file:// and over HTTP. Its results come best first (a heading
// that holds the query before bodies that do), each with its place in the outline and a snippet with the match
// marked, and open at their heading with the match marked on the page. The index is loaded only once the reader
// starts to search.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { siteBase, useBrowser } from '../lib/modern.js';
import { loadModernSites, readTree } from '../lib/modern-sites.js';

// What to search on each site, the heading of the first result (and of the second), what the first result's
// snippet marks, and the first text marked on the page it opens.
const QUERIES = {
  'modern-en-split1': [{ query: 'browser', first: 'Requirements', snippet: ['browser'], onPage: 'browser' },
    { query: 'DIALOG', first: 'Options', snippet: ['dialog'] }, { query: 'ｑｕｏｔｅｓ', first: 'Usage', snippet: ['quotes'] },
    { query: 'dots begin', first: 'Usage', snippet: ['begin', 'dots'] }],
  'modern-en-split0-numbered': [{ query: 'browser', first: '1.1 Requirements', snippet: ['browser'], onPage: 'browser' }],
  'modern-ja-split2': [
    { query: 'ページが分かれ', first: '分割レベル', snippet: ['ページが分かれ'], onPage: 'ページが分かれ' },
    { query: 'jis', first: '文字コード', snippet: ['JIS'] }, { query: 'ｴﾃﾞｨﾀ', first: '準備', snippet: ['エディタ'] },
    { query: 'てきすと', first: '覚え書き', snippet: ['テキスト'] }],
  'modern-ja-sjis-split3-numbered': [
    { query: 'ページが分かれ', first: '2.1 分割レベル', snippet: ['ページが分かれ'], onPage: 'ページが分かれ' },
    { query: 'JIS', first: '1.1 文字コード', snippet: ['JIS'] }],
  // A heading that holds the query comes before the body that mentions it.
  'modern-skipped-levels': [{ query: 'shallow', first: 'Shallow', then: 'Closing', onPage: 'Shallow' }],
  'modern-large': [{ query: 'トピック1234', first: 'トピック1234', onPage: 'トピック' }],
  // Words of a line of code and of a table set apart.
  'modern-layout': [{ query: '/tmp', first: 'Commands', snippet: ['tmp'], onPage: 'tmp' },
    { query: 'nel', first: 'Keys', snippet: ['NEL'] }],
};

const resultTitles = (page) => page.locator('.qm-results .qm-result-title').allTextContents();

async function search(page, query) {
  await page.locator('.qm-search input').fill(query);
  await page.waitForFunction((q) => document.querySelector('.qm-results')?.dataset.query === q, query);
}

const browser = useBrowser();
describe('modern layout: full-text search', () => {
  for (const site of loadModernSites()) {
    for (const served of [false, true]) {
      test(`${site.name} ${served ? 'over HTTP' : 'from file://'}`, async () => {
        const { context, origin } = browser();
        const tree = readTree(site);
        const base = siteBase({ ...site, served }, served ? origin : null);
        const page = await context.newPage();
        const errors = [];
        page.on('pageerror', (e) => errors.push(e.message));
        const loadedScripts = () => page.evaluate(() => [...document.scripts].map((s) => s.src.split('/').pop()));
        await page.goto(new URL(tree.pages.at(-1), base).href);
        await page.waitForSelector('.qm-tree a[aria-current]', { state: 'attached' });
        assert.ok(!(await loadedScripts()).some((s) => s.includes('search')), 'no index before a search');
        for (const { query, first, snippet, then } of QUERIES[site.name]) {
          await search(page, query);
          const titles = await resultTitles(page);
          assert.equal(titles[0], first, `first result of "${query}": ${titles.join(', ')}`);
          if (then) assert.equal(titles[1], then, `then the body of "${then}"`);
          const result = page.locator('.qm-results li').first();
          if (snippet) {
            assert.deepEqual(await result.locator('.qm-result-snippet mark').allTextContents(), snippet,
              `the snippet of "${query}"`);
          }
          const node = tree.nodes.find((n) => n.text === first);
          const path = [];
          for (let p = node.parent; p >= 0; p = tree.nodes[p].parent) path.unshift(tree.nodes[p].text);
          assert.equal(await result.locator('.qm-result-path').count() ? await result.locator('.qm-result-path')
            .textContent() : '', path.join(' › '), 'the place in the outline');
        }
        // A query goes only to the files its tokens are in.
        const files = (await loadedScripts()).filter((s) => /search\d+\.js$/.test(s)).length;
        assert.ok(files <= Math.max(4, QUERIES[site.name].length * 4), `${files} files of terms loaded`);

        // The first result opens at its heading, the match marked in its section.
        const { query, first, onPage } = QUERIES[site.name][0];
        await search(page, query);
        await page.locator('.qm-results a').first().click();
        await page.waitForFunction((f) => {
          const hash = decodeURIComponent(location.hash.slice(1));
          return document.getElementById(hash)?.textContent === f;
        }, first);
        await page.waitForFunction(() => document.querySelector('mark.qm-found') !== null);
        const found = await page.evaluate(() => {
          const mark = document.querySelector('mark.qm-found');
          const heading = document.getElementById(decodeURIComponent(location.hash.slice(1)));
          return { text: mark.textContent, after: Boolean(heading.compareDocumentPosition(mark) & 4) || heading.contains(mark),
            search: location.search };
        });
        assert.equal(found.text, onPage);
        assert.ok(found.after, 'the match is marked in the section of the heading');
        assert.deepEqual(errors, []);
        await page.close();
      });
    }
  }
});
