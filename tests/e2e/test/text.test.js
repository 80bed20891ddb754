// The headings and body text that the browser shows read back as typed in the outline, Japanese included,
// with "&", "<", ">" and the double quote shown as themselves, from file:// and over HTTP with no charset sent.
// Only the code page the pages declare tells the browser how to read them, UTF-8 or Shift_JIS.
import assert from 'node:assert/strict';
import { readOutline, shownHeading } from '../lib/outline.js';
import { describeSites } from '../lib/site-tests.js';

const trimEnd = (text) => text.replace(/\n+$/, '');

// With tags allowed, the one element in the English example reaches the page as markup, not as text.
const passedThrough = (line, tags) => (tags ? line.replace(/<\/?b>/g, '') : line);

// Each heading of the page with the text of the paragraph that follows it ('' when another heading follows),
// and the texts of the bold elements.
function readPage(frame) {
  return frame.evaluate(() => ({
    sections: [...document.querySelectorAll('h1, h2, h3, h4, h5, h6')].map((h) => ({
      heading: h.textContent,
      body: h.nextElementSibling?.tagName === 'P' ? h.nextElementSibling.innerText : '',
    })),
    bold: [...document.querySelectorAll('b')].map((b) => b.textContent),
  }));
}

describeSites('text read back from the pages', async ({ site, tree, content }) => {
  // The pages in the order of the tree, which is the order of the outline.
  const hrefs = await tree.locator('a').evaluateAll((links) => links.map((a) => a.href.split('#')[0]));
  const shown = [];
  const bold = [];
  for (const url of [...new Set(hrefs)]) {
    await content.goto(url);
    const read = await readPage(content);
    for (const { heading, body } of read.sections) shown.push({ heading, body: trimEnd(body) });
    bold.push(...read.bold);
  }
  const expected = readOutline(site.text).map((h) => ({
    heading: shownHeading(h, site.number),
    body: trimEnd(h.body.map((line) => passedThrough(line, site.tags)).join('\n')),
  }));
  assert.deepEqual(shown, expected);
  assert.deepEqual(bold, site.tags && site.example === 'guide.txt' ? ['tags'] : []);
});
