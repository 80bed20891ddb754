// Opening a generated site the way a user does, and reading where its content frame stands.
import { basename } from 'node:path';
import { pathToFileURL } from 'node:url';

// The URL of a file of a site: on the local server when the site is served (origin given), else from file://.
export function siteFileUrl(site, file, origin) {
  if (!site.served) return pathToFileURL(`${site.dir}/${file}`).href;
  return `${origin}/${encodeURIComponent(site.name)}/${encodeURIComponent(file)}`;
}

export async function openSite(context, site, origin) {
  const page = await context.newPage();
  await page.goto(siteFileUrl(site, basename(site.index), origin));
  const tree = page.frame({ name: 'tree' });
  const content = page.frame({ name: 'content' });
  if (!tree || !content) throw new Error(`${site.index} has no frames named "tree" and "content"`);
  await Promise.all([tree.waitForLoadState(), content.waitForLoadState()]);
  return { page, tree, content };
}

// A click's navigation (a new page or only a new hash) is done once the frame's URL is the expected one.
export async function waitForUrl(frame, expected, timeout = 5000) {
  const deadline = Date.now() + timeout;
  while (frame.url() !== expected) {
    if (Date.now() > deadline) throw new Error(`frame stayed at ${frame.url()}, expected ${expected}`);
    await new Promise((r) => setTimeout(r, 10));
  }
  await frame.waitForLoadState();
}

// What the frame shows at the anchor of its URL's hash: whether the anchor is there, the text of the
// heading written right after it, and whether the browser scrolled to it (or as far down as it can).
export function atAnchor(frame) {
  return frame.evaluate(() => {
    const name = decodeURIComponent(location.hash.slice(1));
    const anchor = document.getElementsByName(name)[0];
    if (!anchor) return { name, found: false };
    let heading = anchor.nextElementSibling;
    while (heading && !/^H[1-6]$/.test(heading.tagName)) heading = heading.nextElementSibling;
    const top = anchor.getBoundingClientRect().top;
    const atBottom = Math.ceil(scrollY + innerHeight) >= document.documentElement.scrollHeight;
    return { name, found: true, heading: heading?.textContent ?? null, scrolled: Math.abs(top) < 2 || atBottom };
  });
}
