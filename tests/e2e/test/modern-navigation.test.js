// Modern layout: every page ends with links to the previous and the next page in page order and begins with the
// breadcrumb of its section's ancestors; every heading links to its own address; the link past the sidebar is the
// first stop of the Tab key; the sidebar's marked entry follows the scroll; on a phone the Contents menu opens at
// the marked entry and Esc closes it, giving the focus back to the menu button.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { launchPhone } from '../lib/browser.js';
import { describeModernSites, openPage, siteUrl, useBrowser } from '../lib/modern.js';
import { loadModernSites, readTree } from '../lib/modern-sites.js';

const decoded = (href) => decodeURIComponent(href);

describeModernSites(describe, test, 'modern layout: links between pages', async ({ site, tree, context }) => {
  const pages = site.large ? [0, 1, Math.floor(tree.pages.length / 2), tree.pages.length - 1] : tree.pages.map((_, i) => i);
  for (const p of pages) {
    const { page, errors } = await openPage(context, siteUrl(site, tree.pages[p]));
    const shown = await page.evaluate(() => ({
      prev: document.querySelector('.qm-pager a[rel="prev"]')?.getAttribute('href') ?? null,
      next: document.querySelector('.qm-pager a[rel="next"]')?.getAttribute('href') ?? null,
      nextText: document.querySelector('.qm-pager a[rel="next"]')?.textContent ?? null,
      crumbs: [...document.querySelectorAll('.qm-crumbs a')].map((a) => [a.textContent, a.getAttribute('href')]),
      headings: [...document.querySelectorAll('main :is(h1, h2, h3, h4, h5, h6)[id]')].map((h) => [h.id,
        h.querySelector(':scope > a.qm-anchor')?.getAttribute('href')]),
      h1: document.querySelectorAll('h1').length,
    }));
    assert.equal(shown.prev && decoded(shown.prev), p > 0 ? decoded(tree.pages[p - 1]) : null, `previous of page ${p}`);
    assert.equal(shown.next && decoded(shown.next), p + 1 < tree.pages.length ? decoded(tree.pages[p + 1]) : null);
    if (shown.next) {
      const section = tree.nodes.find((n) => n.page === p + 1);
      assert.ok(shown.nextText.endsWith(section.text), `"${shown.nextText}" names the next page's section`);
    }
    // The breadcrumb: the ancestors of the page's section, from the root down.
    const section = tree.nodes.findIndex((n) => n.page === p);
    const ancestors = [];
    for (let a = tree.nodes[section].parent; a >= 0; a = tree.nodes[a].parent) ancestors.unshift(tree.nodes[a]);
    assert.deepEqual(shown.crumbs.map(([text, href]) => [text, decoded(href)]),
      ancestors.map((n) => [n.text, decoded(`${tree.pages[n.page]}#${encodeURIComponent(n.id)}`)]));
    for (const [id, href] of shown.headings) assert.equal(decoded(href), `#${id}`, `the heading ${id} links to itself`);
    assert.equal(shown.h1, 1, 'one h1 per page');
    assert.deepEqual(errors, []);
    await page.close();
  }
});

describe('modern layout: keyboard and scroll', () => {
  const browser = useBrowser();
  const sites = loadModernSites();

  test('the link past the sidebar is the first stop of the Tab key', async () => {
    const site = sites.find((s) => s.name === 'modern-large');
    const tree = readTree(site);
    const { page } = await openPage(browser().context, siteUrl(site, tree.pages[1]));
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.className), 'qm-skip');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.activeElement?.id === 'qm-main');
    // The next stop is in the text, past the sidebar's thousands of entries.
    await page.keyboard.press('Tab');
    assert.ok(await page.evaluate(() => document.getElementById('qm-main').contains(document.activeElement)));
    await page.close();
  });

  test('the marked entry follows the scroll', async () => {
    const site = sites.find((s) => s.name === 'modern-en-split0-numbered');
    const tree = readTree(site);
    const { page } = await openPage(browser().context, siteUrl(site, tree.pages[0]));
    await page.setViewportSize({ width: 1000, height: 300 });
    await page.mouse.move(600, 150); // over the text, which the wheel then scrolls
    const last = tree.nodes.at(-1);
    for (const node of [tree.nodes[3], last]) {
      await page.evaluate((id) => {
        const h = document.getElementById(id);
        scrollTo(0, h.getBoundingClientRect().top + scrollY - 12);
      }, node.id);
      await page.mouse.wheel(0, 2);
      await page.waitForFunction((text) => document.querySelector('.qm-tree a[aria-current]')?.textContent === text,
        node.text);
    }
    await page.close();
  });
});

describe('modern layout: the phone menu', () => {
  let phone;
  before(async () => { phone = await launchPhone(); });
  after(async () => { await phone?.browser.close(); });

  test('opens at the marked entry and closes with Esc', async () => {
    const site = loadModernSites().find((s) => s.name === 'modern-large');
    const tree = readTree(site);
    const page = await phone.context.newPage();
    const node = tree.nodes.at(-1);
    await page.goto(siteUrl(site, `${tree.pages[node.page]}#${encodeURIComponent(node.id)}`));
    await page.waitForSelector('.qm-tree a[aria-current]', { state: 'attached' });
    const menu = page.locator('.qm-menu');
    await menu.tap();
    const marked = page.locator('.qm-tree a[aria-current]');
    assert.equal(await marked.textContent(), node.text);
    assert.ok(await marked.isVisible(), 'the marked entry is in the menu');
    assert.ok(await page.evaluate(() => {
      const entry = document.querySelector('.qm-tree a[aria-current]').getBoundingClientRect();
      const box = document.querySelector('.qm-tree-box').getBoundingClientRect();
      return entry.top >= box.top && entry.bottom <= box.bottom;
    }), 'in view inside the menu');
    await page.locator('.qm-filter').focus();
    await page.keyboard.press('Escape');
    assert.equal(await menu.getAttribute('aria-expanded'), 'false');
    assert.equal(await page.locator('.qm-tree').isVisible(), false);
    assert.equal(await page.evaluate(() => document.activeElement.className), 'qm-menu', 'the focus is back on the button');
    await page.close();
  });
});
