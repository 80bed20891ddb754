#include "convert/smart_references.h"

#include "convert/mention_rules.h"
#include "outline/encoding.h"

#include <initializer_list>

namespace {

// Spaces, quotes and brackets skipped between a reference's words and its mention: a few, not a run of any length.
constexpr int kMostSkipped = 4;

std::vector<std::string> InCodePage(CodePage cp, std::initializer_list<std::string_view> words)
{
    std::vector<std::string> out;
    for (const std::string_view word : words) out.push_back(Utf8ToCodePage(cp, word));
    return out;
}

bool IsAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool EndsWith(std::string_view text, const std::vector<unsigned char>& edges, std::size_t at, std::string_view word)
{
    return word.size() <= at && (edges[at - word.size()] & kMentionEdge) &&
           text.substr(at - word.size(), word.size()) == word;
}

// Whether text holds word at byte at. After a mention, which ends on a character boundary, stepping over whole
// characters keeps every later match on one too.
bool StartsWith(std::string_view text, std::size_t at, std::string_view word)
{
    return text.substr(at, word.size()) == word;
}

} // namespace

CReferenceWords::CReferenceWords(CodePage cp)
    : m_introducers(InCodePage(cp, {"前述の", "後述の", "上述の"})),
      m_englishIntroducers(InCodePage(cp, {"see", "See", "see also", "See also", "refer to", "Refer to"})),
      m_openers(InCodePage(cp, {" ", "　", "「", "『", "“", "‘", "&quot;", "'"})),
      m_closers(InCodePage(cp, {" ", "　", "」", "』", "”", "’", "&quot;", "'"})),
      m_places(InCodePage(cp, {"セクション", "の項目", "の項", "の節", "の章", "の説明"})),
      m_closings(InCodePage(cp, {"を参照", "も参照", "参照"})),
      m_closingEnds(InCodePage(cp, {"して", "のこと", ")", "）", "。", "、", "，", "．", ".", ",", " ", "　", "」", "』"})),
      m_modifiers(InCodePage(cp, {"の"}))
{
}

std::size_t CReferenceWords::SkipBackward(std::string_view text, const std::vector<unsigned char>& edges,
                                          std::size_t at) const
{
    for (int skipped = 0; skipped < kMostSkipped; ++skipped) {
        std::size_t next = at;
        for (const std::string& opener : m_openers)
            if (EndsWith(text, edges, at, opener)) next = at - opener.size();
        if (next == at) break;
        at = next;
    }
    return at;
}

std::size_t CReferenceWords::SkipForward(std::string_view text, std::size_t at) const
{
    for (int skipped = 0; skipped < kMostSkipped; ++skipped) {
        std::size_t next = at;
        for (const std::string& closer : m_closers)
            if (StartsWith(text, at, closer)) next = at + closer.size();
        if (next == at) break;
        at = next;
    }
    return at;
}

bool CReferenceWords::Introduced(std::string_view text, const std::vector<unsigned char>& edges,
                                 std::size_t begin) const
{
    const std::size_t at = SkipBackward(text, edges, begin);
    for (const std::string& word : m_introducers)
        if (EndsWith(text, edges, at, word)) return true;
    // An English word needs a space before the mention and must stand on its own ("oversee X" is no reference).
    if (at == begin) return false;
    for (const std::string& word : m_englishIntroducers) {
        if (!EndsWith(text, edges, at, word)) continue;
        const std::size_t start = at - word.size();
        if (start == 0 || !(edges[start - 1] & kMentionEdge) || !IsAsciiAlnum(text[start - 1])) return true;
    }
    return false;
}

bool CReferenceWords::Closed(std::string_view text, const std::vector<unsigned char>& edges, std::size_t begin,
                             std::size_t end) const
{
    // "shopt の説明を参照", "extdebug オプションを参照": the mention is the last word of a longer name, which is
    // what the reference names.
    const std::size_t before = SkipBackward(text, edges, begin);
    if (before > 0 && (edges[before - 1] & kMentionEdge) && IsAsciiAlnum(text[before - 1])) return false;
    for (const std::string& modifier : m_modifiers)
        if (EndsWith(text, edges, before, modifier)) return false;
    std::size_t at = SkipForward(text, end);
    for (const std::string& place : m_places) {
        if (StartsWith(text, at, place)) {
            at += place.size();
            break;
        }
    }
    for (const std::string& closing : m_closings) {
        if (!StartsWith(text, at, closing)) continue;
        // "参照してください", "参照。": not "名前を参照されると", where the name is used, not referred to.
        at += closing.size();
        if (at >= text.size() || text.substr(at, 5) == "<br>\n") return true;
        for (const std::string& next : m_closingEnds)
            if (StartsWith(text, at, next)) return true;
        return false;
    }
    return false;
}

bool CReferenceWords::IsReference(std::string_view text, const std::vector<unsigned char>& edges, std::size_t begin,
                                  std::size_t end) const
{
    return Introduced(text, edges, begin) || Closed(text, edges, begin, end);
}
