#!/usr/bin/env python3
"""Writes an outline of Markdown documents, for measuring cross-links on a real reference: a root heading TITLE, a
chapter per document (its "#" heading), and below it a heading per "##", "###", ... heading. Inline code marks and
link targets are dropped ("[`fs.open()`][]" reads "fs.open()"), a paragraph's wrapped lines are joined into one
line, HTML comments and link definitions are left out, and code blocks stay as body lines.

    bench/markdown_outline.py TITLE OUT FILE.md...

For example, the API reference of the Debian package nodejs:
    bench/markdown_outline.py "API reference" api.txt $(ls /usr/share/doc/nodejs/api/*.md | grep -v /index.md)
"""

import re
import sys

# A link "[text](address)", "[text][name]" or "[text][]"; its text may hold code spans.
LINK = re.compile(r"!?\[((?:`[^`]*`|[^\]`])*)\](\([^)]*\)|\[[^\]]*\])")
CODE = re.compile(r"`+([^`]*)`+")
COMMENT = re.compile(r"<!--.*?-->", re.S)
DEFINITION = re.compile(r"^\s*\[[^\]]+\]:\s")
HEADING = re.compile(r"^(#{1,6})\s+(.*?)\s*#*\s*$")
FENCE = re.compile(r"^\s*(```|~~~)")
# A line that starts a block of its own rather than continuing a paragraph.
BLOCK = re.compile(r"^\s*([*+-]\s|\d+[.)]\s|>|\|)")


def inline(text):
    """The text as a reader sees it: code spans without their marks, links as their text. Brackets inside a code
    span ("`a[, b]`") are code, not links."""
    out = []
    i = 0
    while i < len(text):
        match = CODE.match(text, i) or LINK.match(text, i)
        if match is None:
            out.append(text[i])
            i += 1
        else:
            out.append(match.group(1) if match.re is CODE else inline(match.group(1)))
            i = match.end()
    return "".join(out)


def body(line):
    # A body line that begins with a dot would be read as a heading; a space in front keeps it body text.
    return " " + line if line.startswith(".") else line


def outline_lines(path):
    with open(path, encoding="utf-8") as f:
        text = COMMENT.sub("", f.read())
    paragraph = []
    in_code = False

    def flush():
        if paragraph:
            yield body(inline(" ".join(paragraph)))
            paragraph.clear()

    for line in text.splitlines():
        if FENCE.match(line):
            yield from flush()
            in_code = not in_code
            continue
        if in_code:
            if line.strip():
                yield body(line)
            continue
        heading = HEADING.match(line)
        if heading:
            yield from flush()
            yield "." * (len(heading.group(1)) + 1) + inline(heading.group(2))
        elif not line.strip() or DEFINITION.match(line):
            yield from flush()
        else:
            if BLOCK.match(line):
                yield from flush()
            paragraph.append(line.strip())
    yield from flush()


def main(argv):
    if len(argv) < 4:
        print(f"usage: {argv[0]} TITLE OUT FILE.md...", file=sys.stderr)
        return 2
    with open(argv[2], "w", encoding="utf-8") as out:
        out.write("." + argv[1] + "\n")
        for path in argv[3:]:
            for line in outline_lines(path):
                out.write(line + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
