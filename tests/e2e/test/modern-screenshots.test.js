// docs/site-modern.png and docs/site-modern-phone.png are copies of these pictures: the English site at
// "Options" after its tree entry was clicked, on a desktop and on a phone.
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { launchPhone } from '../lib/browser.js';
import { openPage, revealEntry, shownSection, siteUrl, useBrowser, waitForAddress, nodeUrl } from '../lib/modern.js';
import { loadModernSites, readTree } from '../lib/modern-sites.js';
import { outDir } from '../lib/paths.js';

const browser = useBrowser();
const site = loadModernSites().find((s) => s.name === 'modern-en-split1');
const tree = readTree(site);
const options = tree.nodes.findIndex((n) => n.text === 'Options');

test('screenshot of a modern site', async () => {
  const { page } = await openPage(browser().context, siteUrl(site, tree.pages[0]));
  await (await revealEntry(page, site, tree, options)).click();
  await waitForAddress(page, nodeUrl(site, tree, tree.nodes[options]));
  assert.equal((await shownSection(page)).heading, 'Options');
  mkdirSync(outDir, { recursive: true });
  await page.screenshot({ path: join(outDir, 'screenshot-modern.png') });
  await page.close();
});

let phone;
after(async () => { await phone?.browser.close(); });

test('screenshot of a modern site on a phone', async () => {
  phone = await launchPhone();
  const page = await phone.context.newPage();
  await page.goto(nodeUrl(site, tree, tree.nodes[options - 1]));
  await page.waitForSelector('.qm-tree a[aria-current]', { state: 'attached' });
  assert.equal((await shownSection(page)).heading, 'Usage');
  await page.screenshot({ path: join(outDir, 'screenshot-modern-phone.png'), scale: 'css' });
  await page.close();
});
