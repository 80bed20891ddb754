// The sites that the browser tests and the link check run on: both examples, covering every split level,
// numbering, tag passthrough and the style sheet switch without trying every combination.
import { cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { convert } from './convert.js';
import { examplesDir, sitesDir } from './paths.js';

export const SITES = [
  { name: 'en-split0', example: 'guide.txt', split: 0, number: false, tags: true, style: true },
  { name: 'en-split1-numbered', example: 'guide.txt', split: 1, number: true, tags: false, style: false },
  { name: 'en-split2-notags', example: 'guide.txt', split: 2, number: false, tags: false, style: 'theme.css' },
  { name: 'en-split3-numbered', example: 'guide.txt', split: 3, number: true, tags: true, style: false },
  { name: 'ja-split0', example: 'notes-ja.txt', split: 0, number: false, tags: false, style: false },
  { name: 'ja-split1-numbered', example: 'notes-ja.txt', split: 1, number: true, tags: true, style: true },
  { name: 'ja-split2', example: 'notes-ja.txt', split: 2, number: false, tags: true, style: false },
  { name: 'ja-split3-numbered', example: 'notes-ja.txt', split: 3, number: true, tags: false, style: true },
];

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

// Converts one site into a fresh directory and returns the site with its dir, frameset page and prefix.
export function buildSite(site) {
  const dir = join(sitesDir, site.name);
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  cpSync(join(examplesDir, site.example), join(dir, site.example));
  const index = convert(join(dir, site.example), converterArgs(site));
  const prefix = basename(index).slice(0, -'index.html'.length);
  const sheet = typeof site.style === 'string' ? site.style : `${prefix}.css`;
  writeFileSync(join(dir, sheet), STYLE_RULE);
  return { ...site, dir: dirname(index), index, prefix, sheet };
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
