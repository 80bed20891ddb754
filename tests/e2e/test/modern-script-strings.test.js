// Modern layout: the tree script holds every heading text as ASCII escapes of the characters the pages show, so
// that no bytes of a heading can end a string and run as script, and the tree reads the same whatever charset a
// server claims for the script. Each heading is a byte above 0x7F, then an ASCII byte, then text that would run if
// a backslash read from the heading escaped the quote after it; one site is read as Shift_JIS, one as UTF-8. A
// third holds only the heading that ran as script when its bytes were copied into the script as they stand.
import assert from 'node:assert/strict';
import { readFileSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { launchBrowser } from '../lib/browser.js';
import { convert } from '../lib/convert.js';
import { openPage } from '../lib/modern.js';
import { sitesDir } from '../lib/paths.js';
import { startServer } from '../lib/server.js';

const PAYLOAD = Buffer.from('"+(self.injected=1)]//');
const ROOT = 'Leads';

// Every byte from 0x80 on, each followed by every ASCII byte but the line ends.
function everyPair() {
  const all = [];
  for (let lead = 0x80; lead <= 0xff; lead++) {
    for (let ascii = 0; ascii < 0x80; ascii++) {
      if (ascii !== 0x0a && ascii !== 0x0d) all.push(Buffer.concat([Buffer.from([lead, ascii]), PAYLOAD]));
    }
  }
  return all;
}

// Each site's script is served as the other code page claims it, but the one-heading site's, which is served as
// Shift_JIS, its pages' code page.
const SITES = [
  { name: 'script-strings-shift-jis', encoding: 'shift_jis', args: [], scriptCharset: 'utf-8', texts: everyPair() },
  { name: 'script-strings-utf-8', encoding: 'utf-8', args: ['--encoding', 'utf-8'], scriptCharset: 'shift_jis',
    texts: everyPair() },
  { name: 'script-strings-one-heading', encoding: 'shift_jis', args: [], scriptCharset: 'shift_jis',
    texts: [Buffer.concat([Buffer.from([0x85, 0x5c]), PAYLOAD])] },
];

function build(site) {
  const { texts } = site;
  const dir = join(sitesDir, site.name);
  rmSync(dir, { recursive: true, force: true });
  mkdirSync(dir, { recursive: true });
  const source = join(dir, 'outline.txt');
  const lines = [Buffer.from(`.${ROOT}\n`), ...texts.map((t) => Buffer.concat([Buffer.from('..'), t, Buffer.from('\n')]))];
  writeFileSync(source, Buffer.concat(lines));
  convert(source, ['--layout', 'modern', '--split-level', '0', ...site.args]);
  return dir;
}

const typeOf = (file) => {
  const site = SITES.find((s) => file.includes(`/${s.name}/`));
  if (file.endsWith('.js')) return `text/javascript; charset=${site.scriptCharset}`;
  return file.endsWith('.html') ? 'text/html' : 'application/octet-stream';
};

describe('modern layout: strings in the tree script', () => {
  let context;
  let server;
  before(async () => {
    for (const site of SITES) build(site);
    [context, server] = await Promise.all([launchBrowser(), startServer(sitesDir, typeOf)]);
  });
  after(async () => {
    await Promise.all([context?.close(), server?.close()]);
  });

  for (const site of SITES) {
    test(site.name, async () => {
      const { texts } = site;
      const script = readFileSync(join(sitesDir, site.name, `${ROOT}tree.js`));
      assert.ok(script.every((b) => b < 0x80), 'the tree script is ASCII');
      const url = `${server.origin}/${site.name}/${ROOT}content.html`;
      const { page, errors } = await openPage(context, url);
      const shown = await page.evaluate(({ bytes, encoding }) => {
        const decoder = new TextDecoder(encoding);
        return {
          injected: self.injected ?? null,
          encoding: document.characterSet,
          entries: [...document.querySelectorAll('.qm-tree a')].map((a) => a.textContent),
          headings: [...document.querySelectorAll('main h2')].map((h) => h.textContent),
          expected: bytes.map((b) => decoder.decode(new Uint8Array(b))),
        };
      }, { bytes: texts.map((t) => [...t]), encoding: site.encoding });
      assert.equal(shown.injected, null, 'no heading ran as script');
      assert.deepEqual(errors, []);
      assert.equal(shown.encoding.toLowerCase(), site.encoding);
      assert.equal(shown.entries.length, texts.length + 1);
      assert.equal(shown.entries[0], ROOT);
      for (let i = 0; i < texts.length; i++) {
        const bytes = texts[i].subarray(0, 2).toString('hex');
        assert.equal(shown.entries[i + 1], shown.expected[i], `entry of the heading ${bytes}`);
        // The pages drop the NUL character, as HTML does; the tree holds it.
        assert.equal(shown.headings[i], shown.expected[i].replaceAll('\0', ''), `heading ${bytes} on the page`);
      }
      await page.close();
    });
  }
});
