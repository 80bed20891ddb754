// Opening the pages of a modern site and reading what they show: the heading the address names, the sidebar's
// entries and its marked entry.
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { useBrowser } from './site-tests.js';

export { useBrowser };
import { loadModernSites, readTree } from './modern-sites.js';

// Where a site's pages are opened from: the local server for a served site when there is one, else file://.
export const siteBase = (site, origin) => (site.served && origin
  ? `${origin}/${encodeURIComponent(site.name)}/` : pathToFileURL(join(site.dir, '/')).href);

// The address of a reference of the site's pages (such as "Guidecontent2.html#usage") opened from where the site is
// opened (site.base, set by describeModernSites), else from its directory.
export const siteUrl = (site, reference) => new URL(reference, site.base ?? siteBase(site)).href;

// The reference of a node of the tree, as its sidebar entry links it, and its address.
export const nodeReference = (tree, node) => `${tree.pages[node.page]}#${encodeURIComponent(node.id)}`;
export const nodeUrl = (site, tree, node) => siteUrl(site, nodeReference(tree, node));

// Opens a page and waits until the tree script has drawn the sidebar.
export async function openPage(context, url) {
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(url);
  await treeShown(page);
  return { page, errors };
}

// The sidebar as the reader first sees it: its marked entry is there, and the first frame, which draws the window
// on the tree for the sidebar's measured height, has been painted.
async function treeShown(page) {
  await page.waitForSelector('.qm-tree a[aria-current]', { state: 'attached' });
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
}

// A click's navigation (a new page or only a new hash) is done once the address is the expected one.
export async function waitForAddress(page, expected, timeout = 5000) {
  const deadline = Date.now() + timeout;
  while (page.url() !== expected) {
    if (Date.now() > deadline) throw new Error(`address stayed at ${page.url()}, expected ${expected}`);
    await new Promise((r) => setTimeout(r, 10));
  }
  await page.waitForLoadState();
  await treeShown(page);
}

// What the page shows for its address: the element the hash names, the text of the heading it is or stands in,
// whether that heading is at the top of the window (or the window is scrolled as far as it goes), and the text and
// address of the sidebar's marked entry.
export function shownSection(page) {
  return page.evaluate(() => {
    let hash = location.hash.slice(1);
    try {
      hash = decodeURIComponent(hash);
    } catch {
      // left as it is
    }
    const target = hash ? document.getElementById(hash) : null;
    const heading = target?.closest('h1, h2, h3, h4, h5, h6') ?? null;
    const top = heading?.getBoundingClientRect().top;
    const atBottom = Math.ceil(scrollY + innerHeight) >= document.documentElement.scrollHeight;
    const marked = document.querySelectorAll('.qm-tree a[aria-current]');
    const box = document.querySelector('.qm-tree-box')?.getBoundingClientRect();
    const entry = marked[0]?.getBoundingClientRect();
    return {
      hash,
      heading: heading?.textContent ?? null,
      atTop: heading !== null && ((top >= -1 && top <= 48) || atBottom),
      marked: [...marked].map((a) => a.textContent),
      markedHref: marked[0]?.href ?? null,
      // The marked entry is in the sidebar's view (a folded phone menu shows none).
      markedInView: Boolean(entry && box && (box.height === 0 || (entry.top >= box.top - 1 && entry.bottom <= box.bottom + 1))),
    };
  });
}

// Scrolls the sidebar's window on the tree until the entry with the given reference is drawn, and returns it.
export async function scrollToEntry(page, reference) {
  const found = await page.evaluate(async (href) => {
    const frame = () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
    const box = document.querySelector('.qm-tree-box');
    const find = () => [...document.querySelectorAll('.qm-tree a')].find((a) => a.getAttribute('href') === href);
    if (find()) return true;
    for (box.scrollTop = 0; ; box.scrollTop += Math.max(box.clientHeight * 0.8, 20)) {
      await frame();
      const link = find();
      if (link) {
        link.scrollIntoView({ block: 'nearest' });
        await frame();
        return true;
      }
      if (box.scrollTop + box.clientHeight >= box.scrollHeight - 1) return false;
    }
  }, reference);
  if (!found) throw new Error(`no entry of the tree leads to ${reference}`);
  return page.locator(`.qm-tree a[href="${reference}"]`);
}

// Opens every branch above a node in the sidebar and returns the node's entry.
export async function revealEntry(page, site, tree, index) {
  const path = [];
  for (let p = tree.nodes[index].parent; p >= 0; p = tree.nodes[p].parent) path.unshift(p);
  for (const p of path) {
    const toggle = (await scrollToEntry(page, nodeReference(tree, tree.nodes[p])))
      .locator('xpath=preceding-sibling::button[contains(@class, "qm-toggle")]');
    if (await toggle.getAttribute('aria-expanded') !== 'true') await toggle.click();
  }
  return scrollToEntry(page, nodeReference(tree, tree.nodes[index]));
}

// The nodes a test visits: all of them on the examples, an even spread with the first and last on the large site.
export function visited(site, tree, count = 40) {
  const all = tree.nodes.map((_, i) => i);
  if (!site.large) return all;
  const step = Math.floor(all.length / count);
  return [...new Set([...all.filter((i) => i % step === 0), all.length - 1])];
}

// One browser and one server per test file and one test per modern site, served sites opened over HTTP.
export function describeModernSites(describe, test, title, check) {
  const browser = useBrowser();
  describe(title, () => {
    for (const site of loadModernSites()) {
      test(site.name, async () => {
        const { context, origin } = browser();
        await check({ site: { ...site, base: siteBase(site, origin) }, tree: readTree(site), context });
      });
    }
  });
  return browser;
}
