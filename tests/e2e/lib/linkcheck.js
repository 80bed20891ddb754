// Checks the links of every page in a directory: each href and frame src names a file of the directory,
// and each "#name" part names an anchor (<a name> or an id) of that file.
import { existsSync, readFileSync, readdirSync } from 'node:fs';
import { basename, dirname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { parse } from 'parse5';

const REFERENCES = { a: 'href', link: 'href', frame: 'src', iframe: 'src', img: 'src' };

function* elements(node) {
  for (const child of node.childNodes ?? []) {
    if (child.tagName) yield child;
    yield* elements(child.content ?? child);
  }
}

// Undoes the escapes of a URL's path or hash. A "%" that starts no valid escape stays a "%", as the URL
// standard decodes it, where decodeURIComponent and fileURLToPath would throw.
const unescapeUrl = (text) => text.replace(/(%[0-9A-Fa-f]{2})+/g, (run) => {
  try {
    return decodeURIComponent(run);
  } catch {
    return run;
  }
});

const attribute = (element, name) => element.attrs.find((a) => a.name === name)?.value;

// A page's text in the code page its head declares, UTF-8 when it declares none.
function readText(file) {
  const bytes = readFileSync(file);
  const charset = /<meta (?:http-equiv="Content-Type" content="text\/html; )?charset="?([\w-]+)"?>/i
    .exec(bytes.subarray(0, 1024).toString('latin1'))?.[1];
  return new TextDecoder(charset ?? 'utf-8').decode(bytes);
}

function readPage(file) {
  const anchors = new Set();
  const references = [];
  for (const element of elements(parse(readText(file)))) {
    const id = attribute(element, 'id');
    if (id !== undefined) anchors.add(id);
    if (element.tagName === 'a' && attribute(element, 'name') !== undefined) anchors.add(attribute(element, 'name'));
    const reference = REFERENCES[element.tagName] && attribute(element, REFERENCES[element.tagName]);
    if (reference !== undefined) references.push(reference);
  }
  return { anchors, references };
}

// The anchors (ids and <a name>s) of a page.
export const anchorsOf = (file) => readPage(file).anchors;

// Returns how many references were checked and one problem per broken one: { page, reference, problem }.
export function checkLinks(siteDir) {
  const dir = resolve(siteDir);
  const pages = new Map();
  const pageOf = (file) => {
    if (!pages.has(file)) pages.set(file, readPage(file));
    return pages.get(file);
  };
  const problems = [];
  let checked = 0;
  for (const name of readdirSync(dir).filter((f) => f.endsWith('.html')).sort()) {
    const from = join(dir, name);
    for (const reference of pageOf(from).references) {
      // Resolved as the browser resolves it, so a name that only works unescaped on disk is caught too.
      const url = new URL(reference, pathToFileURL(from));
      if (url.protocol !== 'file:') continue;
      checked++;
      const target = unescapeUrl(url.pathname);
      const report = (problem) => problems.push({ page: name, reference, problem });
      if (dirname(target) !== dir) report(`leads out of ${dir}`);
      else if (!existsSync(target)) report(`no file ${basename(target)}`);
      else if (url.hash && target.endsWith('.html')
        && !pageOf(target).anchors.has(unescapeUrl(url.hash.slice(1)))) {
        report(`no anchor ${url.hash} in ${basename(target)}`);
      }
    }
  }
  return { checked, problems };
}
