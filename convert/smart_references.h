#pragma once

#include "outline/mbcs.h"

#include <string>
#include <string_view>
#include <vector>

// Recognises a mention written as a reference, which the smart rule links even when its heading is linked earlier
// in the same body: introduced by "see X", "see also X", "refer to X", "前述の X", "後述の X", "上述の X", or closed by
// "X を参照", "X も参照", "X 参照", optionally after "セクション", "の項", "の節", "の章", "の説明" ("後述の 起動
// セクションを参照"), and followed by the end of the sentence or "して" ("を参照してください"). Spaces, quotes and
// brackets may stand between the words and the mention. A mention after "の" or an ASCII word is the end of a longer
// name ("shopt の説明を参照"), which is what such a closing refers to.
class CReferenceWords {
public:
    explicit CReferenceWords(CodePage cp);

    // Whether the mention [begin, end) of text is written as a reference. edges: the flags of MarkMentionEdges for
    // text, so that a word is only matched where a character begins.
    bool IsReference(std::string_view text, const std::vector<unsigned char>& edges, std::size_t begin,
                     std::size_t end) const;

private:
    std::size_t SkipBackward(std::string_view text, const std::vector<unsigned char>& edges, std::size_t at) const;
    std::size_t SkipForward(std::string_view text, std::size_t at) const;
    bool Introduced(std::string_view text, const std::vector<unsigned char>& edges, std::size_t begin) const;
    bool Closed(std::string_view text, const std::vector<unsigned char>& edges, std::size_t begin,
                std::size_t end) const;

    std::vector<std::string> m_introducers; // that end right before the mention's spaces and quotes
    std::vector<std::string> m_englishIntroducers; // the same, which must not end a longer ASCII word
    std::vector<std::string> m_openers;     // spaces, quotes and brackets before a mention
    std::vector<std::string> m_closers;     // spaces, quotes and brackets after a mention
    std::vector<std::string> m_places;      // "セクション", "の項", ...: what a reference may name after the mention
    std::vector<std::string> m_closings;    // "を参照", "も参照", "参照"
    std::vector<std::string> m_closingEnds; // what may follow a closing: "して", "。", ...
    std::vector<std::string> m_modifiers;   // "の": "A の X を参照" refers to A's X
};
