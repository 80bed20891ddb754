// Modern layout: no outline hangs a browser by its nesting. A deep link into a site of 1,600 nested levels opens
// with its sidebar drawn and the page answering; the sidebar and the plain tree page nest at most about 100 levels,
// the deeper headings beside each other under the 100th.
import assert from 'node:assert/strict';
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { test } from 'node:test';
import { launchBrowser } from '../lib/browser.js';
import { convert } from '../lib/convert.js';
import { sitesDir } from '../lib/paths.js';
import { readTree } from '../lib/modern-sites.js';

const LEVELS = 1600;

test('a deep link into 1,600 nested levels', async () => {
  const dir = join(sitesDir, 'modern-deep');
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  const lines = [];
  for (let level = 1; level <= LEVELS; level++) lines.push(`${'.'.repeat(level)}Level ${level}`, `Text of level ${level}.`);
  writeFileSync(join(dir, 'deep.txt'), `${lines.join('\n')}\n`);
  convert(join(dir, 'deep.txt'), ['--layout', 'modern']);
  const site = { dir, prefix: 'Level 1', encoding: 'utf-8' };
  const tree = readTree(site);
  assert.equal(tree.nodes.length, LEVELS);
  assert.equal(Math.max(...tree.nodes.map((n) => n.depth)), 101, 'the tree nests 101 levels at most');
  const last = tree.nodes.at(-1);
  assert.equal(tree.nodes[last.parent].text, 'Level 100', 'the deeper headings stand under the 100th');

  const context = await launchBrowser();
  try {
    const page = await context.newPage();
    await page.goto(new URL(`${tree.pages[last.page]}#${encodeURIComponent(last.id)}`, pathToFileURL(join(dir, '/'))).href);
    await page.waitForSelector('.qm-tree a[aria-current]', { state: 'attached', timeout: 20000 });
    assert.equal(await page.locator('.qm-tree a[aria-current]').textContent(), last.text);
    // The page answers: script runs and the window scrolls.
    assert.equal(await page.evaluate(() => { scrollBy(0, 100); return 1 + 1; }), 2);
    const entryDepth = await page.evaluate(() => document.querySelector('.qm-tree a[aria-current]').parentElement
      .style.getPropertyValue('--qm-depth'));
    assert.equal(entryDepth, '100');
    // The plain tree page nests its lists as deep as the tree, no deeper.
    await page.goto(new URL(tree.tree, pathToFileURL(join(dir, '/'))).href);
    const nesting = await page.evaluate(() => {
      let deepest = 0;
      for (const list of document.querySelectorAll('main ul')) {
        let d = 0;
        for (let e = list; e; e = e.parentElement?.closest('ul')) d++;
        deepest = Math.max(deepest, d);
      }
      return deepest;
    });
    assert.equal(nesting, 101);
    await page.close();
  } finally {
    await context.close();
  }
});
