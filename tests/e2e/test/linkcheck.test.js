// Every href and frame src of every generated page leads to a file of the site and to an anchor in it.
import assert from 'node:assert/strict';
import { cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import { convert } from '../lib/convert.js';
import { makeOutline } from '../lib/generated-outline.js';
import { anchorsOf, checkLinks } from '../lib/linkcheck.js';
import { loadModernSites, readTree } from '../lib/modern-sites.js';
import { outDir } from '../lib/paths.js';
import { loadSites } from '../lib/sites.js';

const sites = loadSites();

describe('link check of the example sites', () => {
  for (const site of sites) {
    test(site.name, () => {
      const { checked, problems } = checkLinks(site.dir);
      assert.deepEqual(problems, []);
      assert.ok(checked > 0, 'the pages hold references');
    });
  }
});

const LARGE = [
  { title: 'Big', count: 10000, depth: 4, fanout: 12, name: (n) => `Topic ${n}`, args: ['--split-level', '3'] },
  { title: 'Flat List', count: 3000, depth: 2, fanout: 3000, name: (n) => `Entry ${n}`,
    args: ['--split-level', '1', '--number'] },
  { title: '深い', count: 2000, depth: 9, fanout: 3, name: (n) => `項目${n}番`,
    args: ['--split-level', '2', '--no-stylesheet'] },
];

describe('link check of large generated outlines', () => {
  for (const outline of LARGE) {
    test(`${outline.title}: ${outline.count} headings to depth ${outline.depth}, ${outline.args.join(' ')}`, () => {
      const dir = join(outDir, 'large', String(outline.count));
      rmSync(dir, { recursive: true, force: true });
      mkdirSync(dir, { recursive: true });
      const file = join(dir, 'outline.txt');
      writeFileSync(file, makeOutline(outline));
      writeFileSync(join(dir, `${outline.title}.css`), '');
      convert(file, outline.args);
      const { checked, problems } = checkLinks(dir);
      assert.deepEqual(problems.slice(0, 10), [], `${problems.length} broken references, the first ten shown`);
      // The tree page's entries alone are one per heading.
      assert.ok(checked > outline.count, `${checked} references checked`);
    });
  }
});

// The modern layout's pages link by id; its tree script names a page, an id and a numeric anchor per heading.
describe('link check of the modern sites', () => {
  for (const site of loadModernSites()) {
    test(site.name, () => {
      const { checked, problems } = checkLinks(site.dir);
      assert.deepEqual(problems.slice(0, 10), [], `${problems.length} broken references, the first ten shown`);
      const tree = readTree(site);
      assert.ok(checked > tree.nodes.length, `${checked} references checked`);
      const missing = [];
      const anchors = new Map();
      for (const node of tree.nodes) {
        const file = join(site.dir, decodeURIComponent(tree.pages[node.page]));
        if (!anchors.has(file)) anchors.set(file, anchorsOf(file));
        for (const name of [node.id, String(node.anchor).padStart(6, '0')]) {
          if (!anchors.get(file).has(name)) missing.push(`${tree.pages[node.page]}#${name}`);
        }
      }
      assert.deepEqual(missing.slice(0, 10), [], `${missing.length} tree entries lead nowhere, the first ten shown`);
    });
  }
});

// Each case breaks one page of a fresh copy of a generated site; the checker must report exactly the
// references that the break leaves dangling, from every page that holds one.
const noAnchor = (page, reference) => {
  const [file, hash] = reference.split('#');
  return { page, reference, problem: `no anchor #${hash} in ${file || page}` };
};
// The Japanese example's page names as links write them.
const JA_URL = encodeURIComponent('覚え書き');
const BREAKS = [
  { what: 'a link to a page that is missing', site: 'en-split2-notags', file: 'Guidecontent6.html',
    from: 'href="Guidecontent5.html#000008"', to: 'href="Guidecontent9.html#000008"',
    expect: [{ page: 'Guidecontent6.html', reference: 'Guidecontent9.html#000008', problem: 'no file Guidecontent9.html' }] },
  { what: 'an anchor on another page that is missing', site: 'en-split2-notags', file: 'Guidecontent5.html',
    from: 'name="000008"', to: 'name="000080"',
    expect: ['Guidecontent6.html', 'Guidecontent7.html', 'Guidetree.html'].map((page) =>
      noAnchor(page, 'Guidecontent5.html#000008')) },
  { what: 'an anchor on the same page that is missing', site: 'en-split0', file: 'Guidecontent.html',
    from: 'name="000008"', to: 'name="000080"',
    expect: [noAnchor('Guidecontent.html', '#000008'), noAnchor('Guidecontent.html', '#000008'),
      noAnchor('Guidetree.html', 'Guidecontent.html#000008')] },
  { what: 'a frame whose page is missing', site: 'ja-split1-numbered', file: '覚え書きindex.html',
    from: `src="${JA_URL}tree.html"`, to: `src="${JA_URL}tree2.html"`,
    expect: [{ page: '覚え書きindex.html', reference: `${JA_URL}tree2.html`, problem: 'no file 覚え書きtree2.html' }] },
];

describe('the link check reports a broken page', () => {
  for (const broken of BREAKS) {
    test(broken.what, () => {
      const site = sites.find((s) => s.name === broken.site);
      const dir = join(outDir, 'broken', broken.site);
      rmSync(dir, { recursive: true, force: true });
      cpSync(site.dir, dir, { recursive: true });
      const page = join(dir, broken.file);
      const text = readFileSync(page, 'utf8');
      assert.ok(text.includes(broken.from), `${broken.file} holds ${broken.from}`);
      writeFileSync(page, text.replace(broken.from, broken.to));
      assert.deepEqual(checkLinks(dir).problems, broken.expect);
    });
  }
});
