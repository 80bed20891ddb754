// A style sheet beside the pages styles the tree and content pages exactly when the pages link it.
import assert from 'node:assert/strict';
import { describeSites } from '../lib/site-tests.js';
import { STYLED_COLOR } from '../lib/sites.js';

const bodyColor = (frame) => frame.evaluate(() => getComputedStyle(document.body).color);

describeSites('style sheet on and off', async ({ site, tree, content }) => {
  const expected = site.style === false ? 'rgb(0, 0, 0)' : STYLED_COLOR;
  assert.equal(await bodyColor(content), expected, `content page, style sheet ${site.style === false ? 'off' : site.sheet}`);
  assert.equal(await bodyColor(tree), expected, 'tree page');
});
