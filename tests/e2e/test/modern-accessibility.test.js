// Modern layout: axe-core finds no violation of html-has-lang, document-title, heading-order or link-name on the
// content pages (with the sidebar drawn) and the plain tree page, and finds each of them where a page breaks it.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import axe from 'axe-core';
import { describeModernSites, openPage, siteUrl } from '../lib/modern.js';

const RULES = ['html-has-lang', 'document-title', 'heading-order', 'link-name'];

async function audit(page) {
  await page.addScriptTag({ content: axe.source });
  const results = await page.evaluate((rules) => window.axe.run(document, { runOnly: { type: 'rule', values: rules } }),
    RULES);
  return {
    violations: results.violations.map((v) => ({ rule: v.id, nodes: v.nodes.slice(0, 3).map((n) => n.html) })),
    checked: [...results.passes, ...results.violations].map((r) => r.id).sort(),
  };
}

const browser = describeModernSites(describe, test, 'modern layout: accessibility', async ({ site, tree, context }) => {
  const pages = site.large ? tree.pages.filter((_, i) => i % Math.floor(tree.pages.length / 4) === 0) : tree.pages;
  for (const reference of [...pages, tree.tree]) {
    const page = reference === tree.tree ? await context.newPage() : (await openPage(context, siteUrl(site, reference))).page;
    if (reference === tree.tree) await page.goto(siteUrl(site, reference));
    const { violations, checked } = await audit(page);
    assert.deepEqual(violations, [], reference);
    assert.deepEqual(checked, [...RULES].sort(), `every rule applies to ${reference}`);
    await page.close();
  }
});

test('axe-core reports each rule on a page that breaks it', async () => {
  const [site] = (await import('../lib/modern-sites.js')).loadModernSites();
  const tree = (await import('../lib/modern-sites.js')).readTree(site);
  const { page } = await openPage(browser().context, siteUrl(site, tree.pages[1]));
  await page.evaluate(() => {
    document.documentElement.removeAttribute('lang');
    document.querySelector('title').remove();
    document.querySelector('main').insertAdjacentHTML('beforeend', '<h5>Too deep</h5><a href="#x"></a>');
  });
  assert.deepEqual((await audit(page)).violations.map((v) => v.rule).sort(), [...RULES].sort());
  await page.close();
});
