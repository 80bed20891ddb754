#pragma once

#include "outline/mbcs.h"

#include <string>
#include <string_view>

// Finds the sentence around each link of one escaped text item, for the link report: from the end of the sentence
// before the link ("。", ". ", a line end) to the end of the sentence it is in, at most kReach bytes either side.
// The links of the item must come in text order: the finder walks the item's characters once, so the report takes
// time linear in the text however many links it holds.
class CLinkSentence {
public:
    static constexpr std::size_t kReach = 240;

    CLinkSentence(CodePage cp, std::string_view text);

    // The sentence around the link [begin, end), still escaped and in the code page, with the link between "[[" and
    // "]]" and "…" where the reach cut it; markup and line ends are left out.
    std::string Around(std::size_t begin, std::size_t end);

private:
    // Whether the character at byte at ends a sentence.
    bool EndsSentence(std::size_t at, std::size_t length) const;
    void AppendPlain(std::string& out, std::size_t from, std::size_t to) const;

    CodePage m_cp;
    std::string_view m_text;
    std::size_t m_cursor = 0; // a character boundary no further than the reach before the link in hand
    std::string m_fullStops[4]; // "。", "．", "！", "？" in the code page
};
