// The sites of the modern layout that its browser tests run on: both examples at several split levels, one of
// them read from Shift_JIS, an outline whose headings skip levels, and a generated outline of 10,000 headings with
// Japanese texts. The user's style sheet
// is written by the converter (style 'write'), placed beside the pages ('user') or not linked (false). The
// Shift_JIS site is opened over HTTP from a server that sends no charset, the others from file://.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { basename, dirname, join } from 'node:path';
import { convert } from './convert.js';
import { makeOutline } from './generated-outline.js';
import { examplesDir, sitesDir } from './paths.js';

export const LARGE_COUNT = 10000;
// The user's style sheet: linked after the default one, it overrides the default's text colour.
export const USER_STYLE_RULE = '.qm-main { color: rgb(1, 2, 3) }\n';
export const USER_COLOR = 'rgb(1, 2, 3)';

// The outline of the layout site: its lines of code, the key table of a manual page, prose with runs of spaces.
export const LAYOUT_OUTLINE = [
  '.Manual',
  '..Commands',
  'Run these:',
  '  ls -l /usr/share/doc/quillmere/examples/with/a/path/long/enough/to/be/wider/than/a/phone',
  '  cd /tmp',
  'Then read on.',
  '...Keys',
  'ESC E\tNEL\tnew line',
  'ESC D\tIND\tindex',
  'Plain text   with   spaces.',
  '..Last',
  'See Commands and Keys.',
  '',
].join('\n');

export const MODERN_SITES = [
  { name: 'modern-en-split1', example: 'guide.txt', split: 1, number: false, tags: true, style: 'write' },
  { name: 'modern-en-split0-numbered', example: 'guide.txt', split: 0, number: true, tags: false, style: 'user' },
  { name: 'modern-ja-split2', example: 'notes-ja.txt', split: 2, number: false, tags: true, style: 'user' },
  { name: 'modern-ja-sjis-split3-numbered', example: 'notes-ja.txt', split: 3, number: true, tags: false,
    style: false, shiftJis: true, served: true },
  { name: 'modern-skipped-levels', text: ['.Handbook', 'Start with Chapter.', '..Chapter', '....Deep', 'Back to Chapter.',
    '......Deeper', 'See Deep.', '...Shallow', '..Closing', 'Deeper, Shallow and Handbook.', ''].join('\n'),
  split: 1, number: false, tags: false, style: 'user' },
  // Text laid out by spaces and tabs, code lines among prose, and a title with no body text of its own.
  { name: 'modern-layout', text: LAYOUT_OUTLINE, split: 1, number: false, tags: true, style: 'write' },
  { name: 'modern-large', generated: { title: '大きな手引き', count: LARGE_COUNT, depth: 4, fanout: 12,
    name: (n) => `トピック${n}`, body: (a, b) => `${a}と${b}を参照。` }, split: 2, number: false, tags: true,
  style: 'write', large: true },
];

function converterArgs(site) {
  const args = ['--layout', 'modern', '--split-level', String(site.split)];
  if (site.number) args.push('--number');
  if (!site.tags) args.push('--no-tags');
  if (site.shiftJis) args.push('--encoding', 'cp932');
  if (site.style === 'write') args.push('--write-stylesheet');
  if (site.style === false) args.push('--no-stylesheet');
  return args;
}

// Converts one site into a fresh directory and returns it with its dir, start page, prefix and code page.
export function buildModernSite(site) {
  const dir = join(sitesDir, site.name);
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  const source = join(dir, site.example ?? 'outline.txt');
  if (site.generated) writeFileSync(source, makeOutline(site.generated));
  else if (site.text) writeFileSync(source, site.text);
  else if (site.shiftJis) writeFileSync(source, execFileSync('iconv', ['-f', 'UTF-8', '-t', 'CP932', join(examplesDir, site.example)]));
  else cpSync(join(examplesDir, site.example), source);
  const start = convert(source, converterArgs(site));
  const prefix = basename(start).slice(0, -'index.html'.length);
  if (site.style === 'user') writeFileSync(join(dir, `${prefix}.css`), USER_STYLE_RULE);
  const { generated, text, ...described } = site;
  return { ...described, source, dir: dirname(start), start, prefix, encoding: site.shiftJis ? 'shift_jis' : 'utf-8' };
}

const manifestPath = join(sitesDir, 'modern.json');

export function writeModernManifest(built) {
  writeFileSync(manifestPath, JSON.stringify(built, null, 2));
}

export function loadModernSites() {
  try {
    return JSON.parse(readFileSync(manifestPath, 'utf8'));
  } catch (e) {
    throw new Error(`no generated modern sites in ${sitesDir} (run tests/e2e/run.sh): ${e.message}`);
  }
}

// Script numbers as the engine writes them: base 44, most significant digit first, the digits but the last from
// the second half of the alphabet.
const DIGITS = ' !#$%()*+,-./0123456789:;=?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz{|}';
export function scriptNumbers(text) {
  const out = [];
  let value = 0;
  for (const c of text) {
    const d = DIGITS.indexOf(c);
    if (d < 0) throw new Error(`"${c}" is no digit of a script number`);
    if (d >= 44) value = value * 44 + d - 44;
    else {
      out.push(value * 44 + d);
      value = 0;
    }
  }
  return out;
}

// A file of the site read as the pages read it, in the site's code page.
export const siteFile = (site, name) => new TextDecoder(site.encoding).decode(readFileSync(join(site.dir, name)));

// The site's tree as its tree script and its files of headings hold it: { title, tree, pages: the content pages'
// addresses, start, nodes: [{ parent, page, anchor, id, text, depth }] }.
export function readTree(site) {
  const source = siteFile(site, `${site.prefix}tree.js`);
  const data = JSON.parse(source.slice(source.lastIndexOf('\n({') + 2, source.lastIndexOf(');')));
  const depths = scriptNumbers(data.depths).map((d) => d + 1);
  const pageStarts = [];
  for (const delta of scriptNumbers(data.pageStarts)) pageStarts.push((pageStarts.at(-1) ?? 0) + delta);
  const fileStarts = [0];
  for (const delta of scriptNumbers(data.fileStarts)) fileStarts.push(fileStarts.at(-1) + delta);
  const nodes = [];
  const stack = [];
  for (let i = 0, page = -1; i < depths.length; i++) {
    while (stack.length && depths[stack.at(-1)] >= depths[i]) stack.pop();
    if (pageStarts.includes(i)) page = pageStarts.indexOf(i);
    nodes.push({ parent: stack.length ? stack.at(-1) : -1, page, depth: depths[i] });
    stack.push(i);
  }
  for (let f = 0; f < data.files; f++) {
    const file = siteFile(site, `${site.prefix}tree${f + 1}.js`);
    const list = JSON.parse(file.slice(file.indexOf('['), file.lastIndexOf(']') + 1));
    for (let k = 0, i = fileStarts[f]; k < list.length; k += 3, i++) {
      Object.assign(nodes[i], { anchor: list[k], id: list[k + 1], text: list[k + 2] });
    }
  }
  const pages = Array.from({ length: data.pages },
    (_, p) => `${data.prefix}${data.onePage ? 'content.html' : `content${p + 1}.html`}`);
  return { title: data.title, tree: data.tree, pages, start: data.start, nodes };
}

// The outline's text as the converter read it, in UTF-8.
export function outlineText(site) {
  return new TextDecoder(site.encoding).decode(readFileSync(site.source));
}
