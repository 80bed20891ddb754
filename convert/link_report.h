#pragma once

#include "outline/dropped_mention.h"
#include "outline/outline.h"

#include <string>
#include <vector>

// The cross-links of the last export as tab-separated lines in UTF-8, for an author to check them: a header line,
// then per body in outline order each link and, after them, each mention the smart rule dropped there. Columns: the
// heading whose body holds the mention, its page and anchor, the target heading, its page and anchor, the text of
// the mention, and the rule that dropped it (empty for a link). Texts are unescaped from HTML; in every field a tab,
// a CR, an LF and a backslash are written "\t", "\r", "\n" and "\\", so that each row is one line of six columns.
// outline is the one exported, whose headings now carry their page names; dropped is the export's droppedMentions.
std::string LinkReport(const COutline& outline, const std::vector<CDroppedMention>& dropped);
