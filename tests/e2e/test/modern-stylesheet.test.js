// Modern layout: the default style sheet is written beside the pages and styles them; the user's style sheet is
// linked after it and overrides it; --write-stylesheet writes the user's from the default.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { describeModernSites, openPage, siteUrl } from '../lib/modern.js';
import { USER_COLOR } from '../lib/modern-sites.js';

describeModernSites(describe, test, 'modern layout: style sheets', async ({ site, tree, context }) => {
  const { page } = await openPage(context, siteUrl(site, tree.pages[0]));
  const styled = await page.evaluate(() => ({
    sheets: [...document.querySelectorAll('link[rel=stylesheet]')].map((l) => decodeURIComponent(l.getAttribute('href'))),
    font: getComputedStyle(document.body).fontFamily,
    color: getComputedStyle(document.querySelector('main')).color,
    sidebar: getComputedStyle(document.querySelector('nav')).position,
  }));
  const own = `${site.prefix}site.css`;
  const user = `${site.prefix}.css`;
  assert.deepEqual(styled.sheets, site.style === false ? [own] : [own, user], 'the default sheet first');
  assert.ok(styled.font.startsWith('system-ui'), `the default sheet applies: ${styled.font}`);
  assert.equal(styled.sidebar, 'sticky');
  if (site.style === 'user') assert.equal(styled.color, USER_COLOR, "the user's sheet overrides the default");
  else assert.notEqual(styled.color, USER_COLOR);
  // Dark mode follows the system's preference.
  const background = () => page.evaluate(() => getComputedStyle(document.body).backgroundColor);
  assert.equal(await background(), 'rgb(255, 255, 255)');
  await page.emulateMedia({ colorScheme: 'dark' });
  assert.equal(await background(), 'rgb(23, 25, 28)');
  if (site.style === 'write') {
    assert.equal(readFileSync(join(site.dir, user), 'utf8'), readFileSync(join(site.dir, own), 'utf8'),
      "the user's sheet is written from the default");
  }
  await page.close();
});
