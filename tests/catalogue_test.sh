#!/usr/bin/env bash
# make_catalogue turns a translation file into the table of the faces without Qt: finished translations only,
# entities and character references replaced, and what a C++ literal cannot hold escaped.
#   catalogue_test.sh MAKE_CATALOGUE
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cat >"$scratch/in.ts" <<'TS'
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Command</name>
    <message>
        <source>読み込みました</source>
        <translation>&quot;Loaded&quot; &amp; done &lt;ok&gt; &#x4e00;\</translation>
    </message>
    <message>
        <source>二行
目</source>
        <translation>two
lines</translation>
    </message>
    <message>
        <source>未訳</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消えた</source>
        <translation type="vanished">gone</translation>
    </message>
    <message>
        <source>空</source>
        <translation></translation>
    </message>
</context>
<context>
    <name>Other</name>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
</context>
</TS>
TS
"$1" "$scratch/in.ts" "$scratch/out.inc"
cat >"$scratch/expected.inc" <<'INC'
    {"Command", "読み込みました", "\"Loaded\" & done <ok> 一\\"},
    {"Command", "二行\n目", "two\nlines"},
    {"Other", "終了", "Quit"},
INC
diff -u "$scratch/expected.inc" "$scratch/out.inc"
