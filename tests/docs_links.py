#!/usr/bin/env python3
# Checks every relative link and image of the given markdown files: the file exists, and an anchor names a heading
# there. Links to other sites are not followed.
import os
import re
import sys


def slug(heading):
    heading = re.sub(r'[`*_]', '', heading.strip().lower())
    heading = re.sub(r'[^\w\- ]', '', heading)
    return heading.replace(' ', '-')


def without_code(text):
    """The prose of a markdown text: code blocks and code spans blanked, line numbers kept."""
    text = re.sub(r'```.*?```', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
    return re.sub(r'`[^`]*`', '', text)


def anchors(path):
    with open(path, encoding='utf-8') as f:
        text = without_code(f.read())
    return {slug(m.group(1)) for m in re.finditer(r'^#+\s+(.*)$', text, re.M)}


def main(paths):
    bad = checked = 0
    for path in paths:
        with open(path, encoding='utf-8') as f:
            prose = without_code(f.read())
        for m in re.finditer(r'!?\[[^\]]*\]\(([^)\s]+)\)', prose):
            target = m.group(1)
            checked += 1
            if re.match(r'[a-z]+:', target):
                continue
            file, _, anchor = target.partition('#')
            dest = os.path.normpath(os.path.join(os.path.dirname(path), file)) if file else path
            line = prose[:m.start()].count('\n') + 1
            if not os.path.exists(dest):
                print(f"{path}:{line}: {target}: no file {dest}")
                bad += 1
            elif anchor and anchor not in anchors(dest):
                print(f"{path}:{line}: {target}: no heading #{anchor} in {dest}")
                bad += 1
    print(f"{checked} links checked, {bad} bad")
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
