// An outline of `count` headings: chapters of sections of subsections, and so on down to `depth` dots,
// `fanout` children each; the root's body mentions the first heading, every other body two headings elsewhere.
export function makeOutline({ title, count, depth, fanout, name, body = (a, b) => `See ${a} and ${b}.` }) {
  const lines = [`.${title}`, `Start at ${name(1)}.`];
  let made = 1;
  const visit = (level) => {
    for (let i = 0; i < fanout && made < count; i++) {
      const n = made++;
      lines.push(`${'.'.repeat(level)}${name(n)}`, body(name((n * 7919) % count || 1), name((n * 31) % count || 1)));
      if (level < depth) visit(level + 1);
    }
  };
  while (made < count) visit(2);
  return `${lines.join('\n')}\n`;
}
