// Modern layout: axe-core finds no violation of any rule of WCAG 2 A and AA, 2.1 AA and its best practices, nor of
// the enhanced contrast rule, on the content pages (with the sidebar drawn, the search's results and the filter's
// open), the plain tree page and the start page, on a desktop and on a phone with the menu open and closed, light
// and dark; and it finds the rules broken where a page breaks them.
import assert from 'node:assert/strict';
import { readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import axe from 'axe-core';
import { launchWith } from '../lib/browser.js';
import { openPage, siteUrl } from '../lib/modern.js';
import { loadModernSites, readTree } from '../lib/modern-sites.js';

const TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'];
const ENHANCED = 'color-contrast-enhanced';

async function audit(page) {
  await page.addScriptTag({ content: axe.source });
  const results = await page.evaluate(async ({ tags, enhanced }) => {
    const all = await window.axe.run(document, { runOnly: { type: 'tag', values: tags } });
    const contrast = await window.axe.run(document, { runOnly: { type: 'rule', values: [enhanced] } });
    return [...all.violations, ...contrast.violations];
  }, { tags: TAGS, enhanced: ENHANCED });
  return results.map((v) => ({ rule: v.id, nodes: v.nodes.slice(0, 3).map((n) => n.html.slice(0, 200)) }));
}

// The start page sends the browser on at once; a copy without its refresh and script stays to be audited.
function stillStartPage(site) {
  const file = join(site.dir, `qm-audit-${site.prefix}index.html`);
  const html = readFileSync(join(site.dir, `${site.prefix}index.html`), 'latin1')
    .replace(/<meta http-equiv="refresh"[^>]*>\r?\n/, '').replace(/<script [^>]*><\/script>\r?\n/, '');
  writeFileSync(file, html, 'latin1');
  return file;
}

// The pages audited: on a light desktop all of the examples' and a few of the large site's, elsewhere the first
// and the last.
const pagesOf = (site, tree, view) => {
  if (view !== 'desktop light') return [...new Set([tree.pages[0], tree.pages.at(-1)])];
  return site.large ? tree.pages.filter((_, i) => i % Math.floor(tree.pages.length / 3) === 0) : tree.pages;
};

const VIEWS = [
  { name: 'desktop', options: { viewport: { width: 1280, height: 800 } } },
  { name: 'phone', options: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
];

describe('modern layout: accessibility', () => {
  const browsers = {};
  before(async () => {
    for (const view of VIEWS) {
      for (const colorScheme of ['light', 'dark']) {
        browsers[`${view.name} ${colorScheme}`] = await launchWith({ ...view.options, colorScheme });
      }
    }
  });
  after(async () => {
    await Promise.all(Object.values(browsers).map((b) => b.browser.close()));
  });

  for (const site of loadModernSites()) {
    test(site.name, async () => {
      const tree = readTree(site);
      const start = stillStartPage(site);
      try {
        for (const [view, { context }] of Object.entries(browsers)) {
          // The user's own sheet of the test sites sets a dark text colour, which dark mode does not change.
          if (view.endsWith('dark') && site.style === 'user') continue;
          const phone = view.startsWith('phone');
          for (const reference of pagesOf(site, tree, view)) {
            const { page } = await openPage(context, siteUrl(site, reference));
            assert.deepEqual(await audit(page), [], `${reference}, ${view}`);
            if (phone) {
              await page.locator('.qm-menu').click();
              assert.deepEqual(await audit(page), [], `${reference}, ${view}, menu open`);
              await page.locator('.qm-menu').click();
            }
            if (reference === tree.pages[0]) {
              await page.locator('.qm-search input').fill(tree.nodes.at(-1).text.slice(0, 3));
              await page.waitForSelector('.qm-results:not([hidden])');
              assert.deepEqual(await audit(page), [], `${reference}, ${view}, search results open`);
              await page.keyboard.press('Escape');
              if (phone) await page.locator('.qm-menu').click();
              await page.locator('.qm-filter').fill(tree.nodes.at(-1).text.slice(0, 2));
              await page.waitForFunction(() => document.querySelector('.qm-status').textContent !== '');
              assert.deepEqual(await audit(page), [], `${reference}, ${view}, filtered`);
            }
            await page.close();
          }
          // The large site's plain tree page of 10,000 links is audited once.
          const whole = !site.large || view === 'desktop light' ? [siteUrl(site, tree.tree)] : [];
          for (const url of [...whole, new URL(`file://${start}`).href]) {
            const page = await context.newPage();
            await page.goto(url);
            assert.deepEqual(await audit(page), [], `${url}, ${view}`);
            await page.close();
          }
        }
      } finally {
        rmSync(start);
      }
    });
  }
});

test('axe-core reports each rule on a page that breaks it', async () => {
  const [site] = loadModernSites();
  const tree = readTree(site);
  const { browser, context } = await launchWith({ viewport: { width: 1280, height: 800 } });
  try {
    const { page } = await openPage(context, siteUrl(site, tree.pages[1]));
    await page.evaluate(() => {
      document.documentElement.removeAttribute('lang');
      document.querySelector('title').remove();
      document.querySelector('main h1').outerHTML = '<h2>No longer the first</h2>';
      document.querySelector('main').insertAdjacentHTML('beforeend',
        '<h5>Too deep</h5><a href="#x"></a><p style="color: #808080">Too pale</p><p style="color: #666">Pale</p>');
    });
    assert.deepEqual([...new Set((await audit(page)).map((v) => v.rule))].sort(),
      ['color-contrast', ENHANCED, 'document-title', 'heading-order', 'html-has-lang', 'link-name',
        'page-has-heading-one'].sort());
    await page.close();
  } finally {
    await browser.close();
  }
});
