// Text that keeps its layout: body text keeps its runs of spaces and tabs, with tab stops every 8 characters; runs
// of lines indented as code or holding a tab are set in a monospace font and scroll sideways on a phone instead of
// wrapping; the frameset layout's written style sheet keeps spaces and tabs too, each line once. A site whose title
// has no body text opens on the first page that has some.
import assert from 'node:assert/strict';
import { mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import { launchPhone, launchWith } from '../lib/browser.js';
import { convert } from '../lib/convert.js';
import { openPage, siteUrl, waitForAddress } from '../lib/modern.js';
import { LAYOUT_OUTLINE, loadModernSites, readTree } from '../lib/modern-sites.js';
import { sitesDir } from '../lib/paths.js';

const site = loadModernSites().find((s) => s.name === 'modern-layout');
const tree = readTree(site);
const pageOf = (text) => tree.pages[tree.nodes.find((n) => n.text === text).page];

// The lines an element shows: the tops of its text's boxes, and the height of a line.
function shownLines(page, selector, index = 0) {
  return page.evaluate(({ selector, index }) => {
    const e = document.querySelectorAll(selector)[index];
    const boxes = [];
    const walker = document.createTreeWalker(e, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const range = document.createRange();
      range.selectNodeContents(node);
      boxes.push(...[...range.getClientRects()].filter((r) => r.width > 1));
    }
    // Boxes of one line differ in their tops by less than a few pixels when fonts differ.
    const tops = [];
    for (const top of boxes.map((r) => Math.round(r.top)).sort((a, b) => a - b)) {
      if (!tops.length || top - tops.at(-1) > 8) tops.push(top);
    }
    return { tops, lineHeight: parseFloat(getComputedStyle(e).lineHeight) };
  }, { selector, index });
}

// No two lines of text stand more than a line apart: none is doubled, none is empty.
function assertEachLineOnce({ tops, lineHeight }, count) {
  assert.equal(tops.length, count, `${count} lines: ${JSON.stringify(tops)}`);
  for (let k = 1; k < tops.length; k++) {
    assert.ok(tops[k] - tops[k - 1] < 1.6 * lineHeight, `lines ${k} and ${k + 1} are ${tops[k] - tops[k - 1]} px apart`);
  }
}

// Of each block set apart as code: its text, font, white-space, tab size, and whether it scrolls sideways.
function codeBlocks(page) {
  return page.evaluate(() => [...document.querySelectorAll('main .qm-pre')].map((e) => {
    const style = getComputedStyle(e);
    return { text: e.innerText, font: style.fontFamily, whiteSpace: style.whiteSpace, tabSize: style.tabSize,
      scrolls: e.scrollWidth > e.clientWidth };
  }));
}

describe('modern layout: text keeps its layout', () => {
  let desktop;
  let phone;
  before(async () => {
    [desktop, phone] = await Promise.all([launchWith({ viewport: { width: 1280, height: 800 } }), launchPhone()]);
  });
  after(async () => {
    await Promise.all([desktop?.browser.close(), phone?.browser.close()]);
  });

  test('spaces, tabs and code lines on a desktop', async () => {
    const { page } = await openPage(desktop.context, siteUrl(site, pageOf('Commands')));
    const blocks = await codeBlocks(page);
    assert.deepEqual(blocks.map((b) => b.text.trimEnd().split('\n')), [
      ['  ls -l /usr/share/doc/quillmere/examples/with/a/path/long/enough/to/be/wider/than/a/phone', '  cd /tmp'],
      ['ESC E\tNEL\tnew line', 'ESC D\tIND\tindex'],
    ]);
    for (const b of blocks) {
      assert.match(b.font, /monospace/);
      assert.equal(b.whiteSpace, 'pre');
      assert.equal(b.tabSize, '8');
    }
    // Prose keeps its runs of spaces, in the proportional font, each line once.
    const prose = await page.evaluate(() => {
      const p = [...document.querySelectorAll('main p')].find((e) => e.innerText.includes('Plain text'));
      return { text: p.innerText, whiteSpace: getComputedStyle(p).whiteSpace };
    });
    assert.ok(prose.text.includes('Plain text   with   spaces.'), prose.text);
    assert.equal(prose.whiteSpace, 'pre-wrap');
    assertEachLineOnce(await shownLines(page, 'main p'), 4);
    await page.close();
  });

  test('code scrolls sideways on a phone, the page does not', async () => {
    const page = await phone.context.newPage();
    await page.goto(siteUrl(site, pageOf('Commands')));
    await page.waitForSelector('.qm-tree a[aria-current]', { state: 'attached' });
    const blocks = await codeBlocks(page);
    assert.ok(blocks[0].scrolls, 'the long line scrolls inside its block');
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), 'the page stays as wide');
    // A block that scrolls can be reached by keyboard.
    assert.equal(await page.locator('main .qm-pre').first().getAttribute('tabindex'), '0');
    await page.close();
  });

  test('the start page opens on the first page with body text', async () => {
    const page = await desktop.context.newPage();
    await page.goto(siteUrl(site, encodeURIComponent(`${site.prefix}index.html`)));
    await waitForAddress(page, siteUrl(site, pageOf('Commands')));
    assert.equal(tree.start, tree.nodes.find((n) => n.text === 'Commands').page);
    await page.close();
  });

  test("the frameset layout's written style sheet keeps spaces and tabs, each line once", async () => {
    const dir = join(sitesDir, 'frameset-layout');
    rmSync(dir, { recursive: true, force: true });
    mkdirSync(dir, { recursive: true });
    writeFileSync(join(dir, 'manual.txt'), LAYOUT_OUTLINE);
    convert(join(dir, 'manual.txt'), ['--write-stylesheet', '--split-level', '1']);
    const page = await desktop.context.newPage();
    await page.goto(pathToFileURL(join(dir, 'Manualcontent2.html')).href);
    const texts = await page.evaluate(() => [...document.querySelectorAll('p')].map((p) => p.innerText));
    assert.ok(texts[0].includes('\n  ls -l') && texts[0].includes('\n  cd /tmp'), 'leading spaces kept');
    assert.ok(texts[1].includes('ESC E\tNEL') && texts[1].includes('Plain text   with   spaces.'), texts[1]);
    assertEachLineOnce(await shownLines(page, 'p', 1), 3);
    // The paragraph's first line is its text's, right below the heading.
    const below = await page.evaluate(() => {
      const range = document.createRange();
      range.selectNodeContents(document.querySelectorAll('p')[1]);
      const first = [...range.getClientRects()].find((r) => r.width > 1);
      return first.top - document.querySelector('h3').getBoundingClientRect().bottom;
    });
    assert.ok(below < (await shownLines(page, 'p', 1)).lineHeight, `the text begins ${below} px below the heading`);
    await page.close();
  });
});
