// Modern layout on paper: a printed page holds its section and no sidebar, the text across the page.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { describeModernSites, nodeUrl, openPage, visited } from '../lib/modern.js';

describeModernSites(describe, test, 'modern layout: print', async ({ site, tree, context }) => {
  for (const i of visited(site, tree, 5).filter((k) => k === 0 || tree.nodes[k - 1].page !== tree.nodes[k].page)) {
    const node = tree.nodes[i];
    const { page } = await openPage(context, nodeUrl(site, tree, node));
    await page.emulateMedia({ media: 'print' });
    const printed = await page.evaluate(() => {
      const main = document.querySelector('main').getBoundingClientRect();
      return {
        nav: getComputedStyle(document.querySelector('nav')).display,
        left: main.left,
        width: main.width,
        page: document.documentElement.clientWidth,
        headings: [...document.querySelectorAll('main :is(h1, h2, h3, h4, h5, h6)')].map((h) => h.textContent),
        text: document.body.innerText,
      };
    });
    assert.equal(printed.nav, 'none', 'no sidebar on paper');
    assert.ok(printed.left < 2 && printed.width >= printed.page - 2, `the text spans the page: ${JSON.stringify(printed)}`);
    assert.equal(printed.headings[0], node.text, 'the section is printed from its heading');
    assert.ok(!printed.text.includes(tree.nodes.at(-1).text) || tree.nodes.at(-1).page === node.page,
      'the tree is not printed');
    const pdf = await page.pdf({ format: 'A4' });
    assert.ok(pdf.subarray(0, 5).toString() === '%PDF-', 'a PDF is made');
    await page.close();
  }
});
