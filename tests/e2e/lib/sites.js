// The sites that the browser tests and the link check run on: both examples, covering every split level,
// numbering, tag passthrough and the style sheet switch without trying every combination, the Japanese example
// in CP932 too, and titles that URLs must escape; some are opened over HTTP, the others from file://.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { convert } from './convert.js';
import { examplesDir, sitesDir } from './paths.js';

// Titles that file names take as they are but URLs do not: each makes a small site whose pages link to the root
// and to the style sheet the title proposes, the title + ".css".
const TITLES = [
  { name: 'title-hash', title: '#', split: 1, style: true },
  { name: 'title-sharp', title: 'C#', split: 2, served: true, style: true },
  { name: 'title-question', title: 'What?', split: 1, served: true, style: true },
  { name: 'title-percent', title: '50% off', split: 2, style: true },
  { name: 'title-leading-space', title: ' My Notes', split: 1, served: true, style: true },
  { name: 'title-backslash', title: 'a\\b', split: 1, style: true },
  { name: 'title-quote', title: 'say "hi"', split: 2, served: true, style: true },
  { name: 'title-ampersand', title: 'Fish & Chips', split: 1, style: true },
];

export const SITES = [
  { name: 'en-split0', example: 'guide.txt', split: 0, number: false, tags: true, style: true },
  { name: 'en-split1-numbered', example: 'guide.txt', split: 1, number: true, tags: false, style: false },
  { name: 'en-split2-notags', example: 'guide.txt', split: 2, number: false, tags: false, style: 'theme.css' },
  { name: 'en-split3-numbered', example: 'guide.txt', split: 3, number: true, tags: true, style: false },
  { name: 'ja-split0', example: 'notes-ja.txt', split: 0, number: false, tags: false, style: false },
  { name: 'ja-split1-numbered', example: 'notes-ja.txt', split: 1, number: true, tags: true, style: true },
  { name: 'ja-split2', example: 'notes-ja.txt', split: 2, number: false, tags: true, style: false },
  { name: 'ja-split3-numbered', example: 'notes-ja.txt', split: 3, number: true, tags: false, style: true },
  // Served over HTTP without a charset: the UTF-8 example and the same outline in CP932.
  { name: 'ja-split3-served', example: 'notes-ja.txt', split: 3, number: false, tags: true, style: true, served: true },
  { name: 'ja-cp932-served', example: 'notes-ja.txt', cp932: true, split: 1, number: true, tags: true, style: true,
    served: true },
  { name: 'ja-cp932-split0', example: 'notes-ja.txt', cp932: true, split: 0, number: false, tags: false,
    style: false },
  ...TITLES.map((t) => ({ ...t, number: false, tags: true })),
];

// A mention of text after the words before it, with one space between them unless text begins with one.
const after = (words, text) => (text.startsWith(' ') ? words + text : `${words} ${text}`);

function titleOutline(title) {
  return [`.${title}`, 'Start at Part.', '..Part', `${after('Back to', title)}.`, '...Step',
    `${after('Part and', title)} again.`, '..Last', ''].join('\n');
}

// Placed beside every site, also where the pages link no style sheet, so that "off" is seen to matter.
export const STYLE_RULE = 'body { color: rgb(1, 2, 3) }\n';
export const STYLED_COLOR = 'rgb(1, 2, 3)';

function converterArgs(site) {
  const args = ['--split-level', String(site.split)];
  if (site.number) args.push('--number');
  if (!site.tags) args.push('--no-tags');
  if (site.style === false) args.push('--no-stylesheet');
  if (typeof site.style === 'string') args.push('--stylesheet', site.style);
  return args;
}

// Writes the outline of a site into dir: the file given to the converter, in the site's code page, and the path
// of its text in UTF-8, which the tests read back from the pages.
function writeOutline(site, dir) {
  const file = join(dir, site.example ?? 'outline.txt');
  const text = site.example ? readFileSync(join(examplesDir, site.example), 'utf8') : titleOutline(site.title);
  if (!site.cp932) {
    writeFileSync(file, text);
    return { file, text: file };
  }
  writeFileSync(file, execFileSync('iconv', ['-f', 'UTF-8', '-t', 'CP932'], { input: text }));
  const utf8 = join(sitesDir, `${site.name}.utf8.txt`);
  writeFileSync(utf8, text);
  return { file, text: utf8 };
}

// Converts one site into a fresh directory and returns the site with its dir, frameset page, prefix and the
// UTF-8 text of its outline.
export function buildSite(site) {
  const dir = join(sitesDir, site.name);
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  const { file, text } = writeOutline(site, dir);
  const index = convert(file, converterArgs(site));
  const prefix = basename(index).slice(0, -'index.html'.length);
  const sheet = typeof site.style === 'string' ? site.style : `${prefix}.css`;
  writeFileSync(join(dir, sheet), STYLE_RULE);
  return { ...site, dir: dirname(index), index, prefix, sheet, text };
}

const manifestPath = join(sitesDir, 'sites.json');

export function writeManifest(built) {
  writeFileSync(manifestPath, JSON.stringify(built, null, 2));
}

export function loadSites() {
  try {
    return JSON.parse(readFileSync(manifestPath, 'utf8'));
  } catch (e) {
    throw new Error(`no generated sites in ${sitesDir} (run tests/e2e/run.sh): ${e.message}`);
  }
}
