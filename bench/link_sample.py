#!/usr/bin/env python3
"""Draws links from a link report (quillmere-convert --link-report) for a person to judge as a reader would.

    bench/link_sample.py REPORT N SEED > SHEET.tsv
    bench/link_sample.py --count SHEET.tsv...

The first form draws N of the report's links (its rows with an empty "dropped by"), the same ones for the same
report and SEED, and writes a sheet of tab-separated lines: a header, then per link its number, an empty mark, the
text linked, where the link stands and where its target stands in the outline ("chapter > … > parent > heading"),
and the sentence around it with the link between "[[" and "]]".

The person fills in each mark: "h" helpful (the target is what the sentence means and worth following), "m"
misleading (the target is not what the sentence means), "n" neutral (right but of no use: the heading the reader is
reading, a word used in passing). The second form counts the marks of each sheet and checks them against the
targets: at most 1 misleading link in 20, at least 3 helpful in 5.
"""

import random
import sys

MARKS = {"h": "helpful", "m": "misleading", "n": "neutral"}
SHEET_COLUMNS = ["n", "mark", "text", "source place", "target place", "sentence"]


def read_rows(path):
    """The rows of a tab-separated file with a header line, as dictionaries. The link report and the sheets hold no
    tab or line end inside a field, and a quote is text, so the lines are split as they stand."""
    with open(path, encoding="utf-8", newline="\n") as f:
        lines = f.read().split("\n")
    header = lines[0].split("\t")
    return header, [dict(zip(header, line.split("\t"))) for line in lines[1:] if line]


def read_links(path):
    header, rows = read_rows(path)
    missing = {"text", "dropped by", "source place", "target place", "sentence"} - set(header)
    if missing:
        raise SystemExit(f"{path}: not a link report with places and sentences (missing {', '.join(sorted(missing))})")
    return [row for row in rows if row["dropped by"] == ""]


def write_sheet(report, count, seed):
    links = read_links(report)
    if count > len(links):
        raise SystemExit(f"{report}: {len(links)} links, fewer than the {count} asked for")
    drawn = random.Random(seed).sample(range(len(links)), count)
    lines = ["\t".join(SHEET_COLUMNS)]
    for number, index in enumerate(drawn, 1):
        row = links[index]
        lines.append("\t".join([str(number), "", row["text"], row["source place"], row["target place"], row["sentence"]]))
    sys.stdout.write("\n".join(lines) + "\n")


def count_marks(sheets):
    failed = False
    for sheet in sheets:
        _, rows = read_rows(sheet)
        counts = {mark: 0 for mark in MARKS}
        for row in rows:
            mark = row.get("mark", "").strip()
            if mark not in MARKS:
                raise SystemExit(f"{sheet}: link {row.get('n')} has no mark h, m or n")
            counts[mark] += 1
        total = len(rows)
        within = total > 0 and counts["m"] * 20 <= total and counts["h"] * 5 >= total * 3
        failed = failed or not within
        figures = ", ".join(f"{counts[m]} {MARKS[m]}" for m in MARKS)
        print(f"{sheet}: {total} links: {figures}: {'within' if within else 'NOT within'} the targets")
    return 1 if failed else 0


def main(argv):
    if len(argv) >= 3 and argv[1] == "--count":
        return count_marks(argv[2:])
    if len(argv) != 4 or not argv[2].isdigit():
        print(__doc__.strip().split("\n\n")[1], file=sys.stderr)
        return 2
    write_sheet(argv[1], int(argv[2]), argv[3])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
