// Measures what a reader of a modern site waits for, in Debian's chromium (headless, through playwright-core from
// tests/e2e): the sidebar tree on a typical and on the largest content page against the same page without the
// tree script, at full speed and with the CPU slowed 4 times; each keystroke of the heading filter, typed and
// composed through an input method; and the full-text search, its first query and the keystrokes after it.
// Called by site_bench.sh; prints one block of figures per site.
//
//   node bench/site_bench.js START_PAGE OUTLINE_BYTES FILTER QUERY,MORE...
//
// START_PAGE is the PREFIXindex.html that quillmere-convert --layout modern wrote, OUTLINE_BYTES the outline's size;
// FILTER is typed into the heading filter key by key; each QUERY is put into the search box at once and MORE typed
// after it key by key. Every figure is the median of QUILLMERE_SITE_BENCH_RUNS (default 7) page loads, or of the
// keystrokes; "frame" is the first frame painted after the event.
import { readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchWith } from '../tests/e2e/lib/browser.js';

const RUNS = Number(process.env.QUILLMERE_SITE_BENCH_RUNS ?? 7);

// In every page: the time of the first frame painted after the load event and after the sidebar's current entry
// was drawn (when the page has the tree script), the longest task seen, and the latency of each keystroke to the
// frame painted after it.
const INSTRUMENT = () => {
  const afterFrame = (done) => requestAnimationFrame(() => {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => done(performance.now());
    channel.port2.postMessage(0);
  });
  const bench = { longest: 0, keys: [], ready: null };
  window.__qmBench = bench;
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) bench.longest = Math.max(bench.longest, entry.duration);
  }).observe({ type: 'longtask', buffered: true });
  let loaded = false;
  let drawn = false;
  const check = () => {
    if (bench.ready !== null || !loaded) return;
    const scripted = document.querySelector('script[src]') !== null;
    if (scripted && !drawn) drawn = document.querySelector('.qm-tree a[aria-current]') !== null;
    if (scripted && !drawn) return;
    bench.ready = -1;
    afterFrame((t) => { bench.ready = t; });
  };
  new MutationObserver(check).observe(document, { childList: true, subtree: true, attributes: true });
  addEventListener('load', () => { loaded = true; check(); });
  const key = (event) => {
    const start = event.timeStamp;
    afterFrame((t) => bench.keys.push(t - start));
  };
  addEventListener('keydown', key, true);
  addEventListener('compositionupdate', key, true);
};

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor((sorted.length - 1) / 2)] : NaN;
};
const ms = (v) => (Number.isFinite(v) ? `${v.toFixed(1)} ms` : 'n/a');

async function openMeasured(context, url, slowdown) {
  const page = await context.newPage();
  await page.addInitScript(INSTRUMENT);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  await page.goto(url);
  await page.waitForFunction(() => window.__qmBench.ready > 0, null, { timeout: 120000 });
  const { ready, longest } = await page.evaluate(() => window.__qmBench);
  return { page, cdp, ready, longest };
}

// The median time to a ready page over RUNS loads, and the longest task of any load.
async function loadTimes(context, url, slowdown) {
  const times = [];
  let longest = 0;
  for (let run = 0; run < RUNS; run++) {
    const opened = await openMeasured(context, url, slowdown);
    times.push(opened.ready);
    longest = Math.max(longest, opened.longest);
    await opened.page.close();
  }
  return { ready: median(times), longest };
}

// A copy of a content page without its tree script, beside it so that it loads the same style sheets.
function withoutScript(file) {
  const copy = join(dirname(file), `qm-bench-noscript-${basename(file)}`);
  writeFileSync(copy, readFileSync(file, 'latin1').replace(/<script [^>]*><\/script>\r?\n/g, ''), 'latin1');
  return copy;
}

async function keystrokes(page, selector, text) {
  await page.evaluate(() => { window.__qmBench.keys = []; });
  await page.locator(selector).click();
  for (const c of text) {
    await page.keyboard.type(c);
    await page.waitForTimeout(60);
  }
  await page.waitForTimeout(200);
  return page.evaluate(() => window.__qmBench.keys);
}

// Composes text through the input method as a Japanese keyboard does, one romaji key at a time, then commits it.
async function compose(page, cdp, selector, steps, committed) {
  await page.evaluate(() => { window.__qmBench.keys = []; });
  await page.locator(selector).click();
  for (const step of steps) {
    await cdp.send('Input.imeSetComposition', { text: step, selectionStart: step.length, selectionEnd: step.length });
    await page.waitForTimeout(60);
  }
  await cdp.send('Input.insertText', { text: committed });
  await page.waitForTimeout(300);
  return page.evaluate(() => window.__qmBench.keys);
}

const COMPOSED = ['お', 'おp', 'おぷ', 'おぷs', 'おぷし', 'おぷしょ', 'おぷしょn', 'おぷしょん', 'オプション'];

// The time from a query typed into the search box to its results shown: the whole query at once, then one more
// key at a time. The search box marks its results with the query they answer (data-query).
async function search(page, query, more) {
  const box = page.locator('.qm-search input');
  if (await box.count() === 0) return null;
  await box.click();
  await box.fill('');
  await page.evaluate(() => {
    window.__qmSearchTimes = [];
    const input = document.querySelector('.qm-search input');
    const results = () => document.querySelector('.qm-results');
    let start = null;
    const settle = () => {
      if (start === null || results()?.dataset.query !== input.value) return;
      const began = start;
      start = null;
      requestAnimationFrame(() => setTimeout(() => window.__qmSearchTimes.push(performance.now() - began), 0));
    };
    // A key typed, or text put in by an input method, which sends no key.
    input.addEventListener('beforeinput', (event) => { start = event.timeStamp; }, true);
    input.addEventListener('qm-bench-query', () => { start = performance.now(); }, true);
    new MutationObserver(settle).observe(document.body, { childList: true, subtree: true, attributes: true });
  });
  await page.evaluate((typed) => {
    const input = document.querySelector('.qm-search input');
    input.dispatchEvent(new Event('qm-bench-query'));
    input.value = typed;
    input.dispatchEvent(new InputEvent('input', { bubbles: true, data: typed, inputType: 'insertText' }));
  }, query);
  await page.waitForFunction(() => window.__qmSearchTimes.length === 1, null, { timeout: 30000 });
  for (const c of more) {
    const seen = await page.evaluate(() => window.__qmSearchTimes.length);
    await page.keyboard.type(c);
    await page.waitForFunction((n) => window.__qmSearchTimes.length > n, seen, { timeout: 30000 });
  }
  const [first, ...later] = await page.evaluate(() => window.__qmSearchTimes);
  const found = await page.locator('.qm-results a').count();
  return { first, later, found };
}

function pagesOf(start) {
  const dir = dirname(start);
  const prefix = basename(start).slice(0, -'index.html'.length);
  const pages = readdirSync(dir).filter((f) => f.startsWith(`${prefix}content`) && f.endsWith('.html'))
    .map((f) => ({ file: join(dir, f), size: statSync(join(dir, f)).size })).sort((a, b) => a.size - b.size);
  const search = readdirSync(dir).filter((f) => f.startsWith(`${prefix}search`) && f.endsWith('.js'))
    .reduce((sum, f) => sum + statSync(join(dir, f)).size, 0);
  return { prefix, pages, search };
}

async function measureSite(context, start, outlineSize, filterText, queries) {
  const { pages, search: searchBytes } = pagesOf(start);
  const typical = pages[Math.floor(pages.length / 2)];
  const largest = pages.at(-1);
  console.log(`${start}`);
  console.log(`  ${pages.length} content pages; typical ${(typical.size / 1024).toFixed(0)} KB, largest ` +
    `${(largest.size / 1024).toFixed(0)} KB`);
  for (const slowdown of [1, 4]) {
    for (const [what, page] of [['typical', typical], ['largest', largest]]) {
      const bare = withoutScript(page.file);
      const scripted = await loadTimes(context, pathToFileURL(page.file).href, slowdown);
      const plain = await loadTimes(context, pathToFileURL(bare).href, slowdown);
      rmSync(bare);
      console.log(`  CPU /${slowdown} ${what.padEnd(8)} tree ready ${ms(scripted.ready).padStart(9)}, without the ` +
        `script ${ms(plain.ready).padStart(9)} (${(scripted.ready / plain.ready).toFixed(2)} x); longest task ` +
        `${ms(scripted.longest)}`);
    }
  }
  const opened = await openMeasured(context, pathToFileURL(typical.file).href, 1);
  const { page, cdp } = opened;
  const typed = await keystrokes(page, '.qm-filter', filterText);
  console.log(`  filter, "${filterText}" typed: median ${ms(median(typed))}, slowest ${ms(Math.max(...typed))} to the frame`);
  await page.locator('.qm-filter').fill('');
  const composed = await compose(page, cdp, '.qm-filter', COMPOSED, 'オプション');
  console.log(`  filter, "オプション" composed in ${COMPOSED.length} steps: median ${ms(median(composed))}, slowest ` +
    `${ms(Math.max(...composed))}, ${composed.length} frames measured`);
  await page.close();

  for (const [query, more] of queries) {
    const fresh = await openMeasured(context, pathToFileURL(typical.file).href, 1);
    const searched = await search(fresh.page, query, more);
    if (searched === null) {
      console.log('  search: none on this site');
      await fresh.page.close();
      break;
    }
    console.log(`  search "${query}", then "${more}" key by key: first results ${ms(searched.first)}; later keys ` +
      `median ${ms(median(searched.later))}, slowest ${ms(Math.max(...searched.later))}; ${searched.found} shown`);
    await fresh.page.close();
  }
  console.log(`  search index ${(searchBytes / 1048576).toFixed(2)} MB = ${(searchBytes / outlineSize).toFixed(2)} x ` +
    'the outline');
}

const [start, outlineBytes, filterText, ...queries] = process.argv.slice(2);
if (!filterText) {
  console.error('usage: node bench/site_bench.js START_PAGE OUTLINE_BYTES FILTER QUERY,MORE...');
  process.exit(2);
}
const { browser, context } = await launchWith({ viewport: { width: 1280, height: 800 } });
try {
  await measureSite(context, start, Number(outlineBytes), filterText, queries.map((q) => q.split(',')));
} finally {
  await browser.close();
}
