#pragma once

#include <string>

class COutlineConverter;

// The cross-links of the last export as tab-separated lines in UTF-8, for an author to check them: a header line,
// then per body in outline order each link and, after them, each mention the smart rule dropped there. Columns: the
// heading whose body holds the mention, its page and anchor, the target heading, its page and anchor, the text of
// the mention, and the rule that dropped it (empty for a link). Texts are unescaped; a tab in them becomes a space.
// Call after Export, so that the headings carry their page names.
std::string LinkReport(const COutlineConverter& converter);
