/*
 * Turns heading texts into ids for the modern layout. HeadingIdBase derives a readable base from
 * the text alone; CPageIds then makes it unique among the ids one object has given or reserved, so
 * each page needs its own object.
 */
#include "html/heading_ids.h"

#include "outline/html_escape.h"

namespace quillmere {

namespace {

// The full-width space, three bytes in UTF-8 and two otherwise, separates words as an ASCII space
// does.
bool IsIdeographicSpace(CodePage cp, std::string_view text, std::size_t i, std::size_t n)
{
    const std::string_view c = text.substr(i, n);
    return cp == CodePage::Utf8 ? c == "\xE3\x80\x80" : c == "\x81\x40";
}

// The outline number that numbering puts in front of a heading: digits and dots, then one space.
std::size_t NumberLength(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) ++i;
    // "1.2. Intro" gives 5, the number and its space; "2024" with nothing after it and ".5 x" give
    // 0 and keep their text.
    if (i == 0 || i >= text.size() || text[i] != ' ' || text[0] == '.') return 0;
    return i + 1;
}

} // namespace

std::string HeadingIdBase(CodePage cp, std::string_view shownText, bool numbered)
{
    const std::string_view text = numbered ? shownText.substr(NumberLength(shownText)) : shownText;
    std::string id;
    id.reserve(text.size());
    bool separator = false;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        // The entities of escaping count as punctuation.
        const std::size_t entity = EntityAt(text, i).length;
        // Stepping by whole characters keeps the second byte of a pair such as 81 40 from being
        // read as ASCII.
        const std::size_t n = entity > 0 ? entity : CharLength(cp, text, i);
        const bool ascii = static_cast<unsigned char>(c) < 0x80;
        const bool kept = ascii ? (entity == 0 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                                   (c >= '0' && c <= '9') || c == '_'))
                                : !IsIdeographicSpace(cp, text, i, n);
        if (!kept) {
            separator = true;
        } else {
            // The hyphen waits for the next kept character, so none starts or ends an id: "Q&amp;A
            // (new)" gives "q-a-new".
            if (separator && !id.empty()) id += '-';
            separator = false;
            if (c >= 'A' && c <= 'Z') id += static_cast<char>(c - 'A' + 'a');
            else id.append(text, i, n);
        }
        i += n;
    }
    return id.empty() ? "section" : id;
}

CPageIds::CPageIds(std::initializer_list<std::string_view> reserved, std::size_t expected)
{
    m_used.reserve(reserved.size() + expected);
    for (const std::string_view id : reserved) m_used.emplace(id);
}

bool CPageIds::Reserve(std::string id)
{
    return m_used.insert(std::move(id)).second;
}

std::string CPageIds::Unique(const std::string& base)
{
    // With "intro" and "intro-2" taken, a further "intro" becomes "intro-3" and 4 is stored as the
    // next suffix to try.
    if (m_used.insert(base).second) return base;
    // The first suffix to try only grows, so a run of equal bases costs one step each.
    int& suffix = m_nextSuffix.try_emplace(base, 2).first->second;
    for (;; ++suffix) {
        std::string candidate = base + "-" + std::to_string(suffix);
        if (m_used.insert(candidate).second) {
            // The return skips the loop's own increment, so the suffix just used is stepped past
            // here.
            ++suffix;
            return candidate;
        }
    }
}

} // namespace quillmere
