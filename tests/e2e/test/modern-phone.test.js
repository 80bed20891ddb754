// Modern layout on a phone, 390 px wide: the page is laid out at the phone's width, no text is smaller than
// 14 CSS px, nothing scrolls sideways, and the sidebar is folded into a menu that opens the tree.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launchPhone } from '../lib/browser.js';
import { siteUrl } from '../lib/modern.js';
import { loadModernSites, readTree } from '../lib/modern-sites.js';

const WIDTH = 390;
const SMALLEST_TEXT = 14;

// The layout width, the page's width, and the smallest font size among visible elements that hold text.
function measure(page) {
  return page.evaluate(() => {
    let smallest = { size: Infinity, text: null };
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const element = node.parentElement;
      if (!node.textContent.trim() || !element.checkVisibility()) continue;
      const size = parseFloat(getComputedStyle(element).fontSize);
      if (size < smallest.size) smallest = { size, text: node.textContent.trim().slice(0, 40) };
    }
    for (const input of document.querySelectorAll('input')) {
      if (!input.checkVisibility()) continue;
      const size = parseFloat(getComputedStyle(input).fontSize);
      if (size < smallest.size) smallest = { size, text: `input ${input.placeholder}` };
    }
    return { layout: innerWidth, scrollWidth: document.documentElement.scrollWidth, smallest };
  });
}

function check(measured, what) {
  assert.equal(measured.layout, WIDTH, `${what} is laid out at the phone's width`);
  assert.ok(measured.scrollWidth <= WIDTH, `${what} is ${measured.scrollWidth} px wide`);
  assert.ok(measured.smallest.size >= SMALLEST_TEXT,
    `${what}: "${measured.smallest.text}" is ${measured.smallest.size} px`);
}

describe('modern layout on a phone', () => {
  let phone;
  before(async () => { phone = await launchPhone(); });
  after(async () => { await phone?.browser.close(); });

  for (const site of loadModernSites()) {
    test(site.name, async () => {
      const tree = readTree(site);
      const pages = site.large ? [tree.pages[0], tree.pages[Math.floor(tree.pages.length / 2)], tree.pages.at(-1)]
        : tree.pages;
      const page = await phone.context.newPage();
      for (const reference of [...pages, tree.tree]) {
        await page.goto(siteUrl(site, reference));
        if (reference === tree.tree) {
          check(await measure(page), 'the plain tree page');
          continue;
        }
        await page.waitForSelector('.qm-tree a[aria-current]', { state: 'attached' });
        const menu = page.locator('.qm-menu');
        assert.ok(await menu.isVisible(), 'the menu button shows');
        assert.equal(await page.locator('.qm-tree').isVisible(), false, 'the tree is folded away');
        check(await measure(page), reference);
        await menu.tap();
        assert.equal(await menu.getAttribute('aria-expanded'), 'true');
        assert.ok(await page.locator('.qm-tree a[aria-current]').isVisible(), 'the menu shows the tree, marked');
        check(await measure(page), `${reference} with the menu open`);
      }
      await page.close();
    });
  }
});
