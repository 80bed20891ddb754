// Reads an outline file into the headings the pages should show: text, depth, outline number and body lines.
import { readFileSync } from 'node:fs';

export function readOutline(file) {
  const headings = [];
  const counters = [];
  for (const line of readFileSync(file, 'utf8').split(/\r?\n/)) {
    const dots = /^\.+/.exec(line)?.[0].length ?? 0;
    if (dots === 0) {
      headings.at(-1)?.body.push(line);
      continue;
    }
    counters.length = dots;
    counters[dots - 1] = (counters[dots - 1] ?? 0) + 1;
    headings.push({ text: line.slice(dots), depth: dots, number: counters.slice(1).join('.'), body: [] });
  }
  return headings;
}

// The heading as the tree and content pages show it: numbered below the root when numbering is on.
export function shownHeading(heading, numbered) {
  return numbered && heading.number ? `${heading.number} ${heading.text}` : heading.text;
}
