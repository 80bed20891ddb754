#pragma once

#include "outline/mbcs.h"

#include <string_view>
#include <vector>

// The names by which the smart rule finds a heading besides its text. Texts are escaped, in the outline's code page.
struct HeadingAliases {
    // "X" of a heading "X(Y)", "X (Y)" or "X（Y）" that is no call signature, when X has at least three characters,
    // or two with one outside ASCII ("位置パラメータ" of "位置パラメータ(Positional Parameters)"); empty for none.
    // A manual page "chage(1)" has no gloss: "(1)" is part of its name, by which references find it.
    std::string_view gloss;
    // "name" of a heading that is a call signature "name(params…)" ("fs.open" of
    // "fs.open(path[, flags[, mode]], callback)", "new Buffer" of "new Buffer(size)"): it is found by "name()",
    // and by "name" when qualified.
    std::string_view call;
    bool qualified = false; // the call's name holds "." or "::"
};

HeadingAliases AliasesOf(CodePage cp, std::string_view text);

// Whether a name is written like code, not like a word: only ASCII, no space, and some character that is no letter
// ("fs.open()", "--all", "LD_PRELOAD", "/etc/passwd"). A reader takes such a name for the thing it names wherever
// it stands.
bool IsCodeLike(std::string_view text);

// Whether a heading text can be what a manual page reference "name(N)" names: "name" or "name(N)", where name is
// made of ASCII letters, digits and "_.:+-" and N is a section ("1", "3p", "1ssl").
bool IsPageName(std::string_view text);

// The length of the manual page reference that ends at byte end - 1 of text (its ")"), or 0 when none does.
// edges: the flags of MarkMentionEdges for text; a reference stands on character boundaries outside markup.
std::size_t PageReferenceLength(std::string_view text, const std::vector<unsigned char>& edges, std::size_t end);
