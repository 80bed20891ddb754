#include "html/search_docs.h"

#include "outline/encoding.h"
#include "outline/html_escape.h"

#include <algorithm>

#include <array>
#include <string_view>

namespace quillmere {

namespace {

// Tags after which a browser begins a new line or block, so that the words on either side stay apart.
constexpr std::array<std::string_view, 29> kBreakingTags = {
    "address", "article", "aside", "blockquote", "br", "dd", "div", "dl", "dt", "figcaption", "figure", "footer",
    "h1", "h2", "h3", "h4", "h5", "h6", "header", "hr", "li", "ol", "p", "pre", "table", "td", "th", "tr", "ul"};

bool BreaksText(std::string_view tag)
{
    std::size_t i = 1;
    if (i < tag.size() && tag[i] == '/') ++i;
    std::size_t end = i;
    while (end < tag.size() && ((tag[end] >= 'a' && tag[end] <= 'z') || (tag[end] >= 'A' && tag[end] <= 'Z') ||
                                (tag[end] >= '0' && tag[end] <= '9')))
        ++end;
    std::string name(tag.substr(i, end - i));
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    for (const std::string_view t : kBreakingTags)
        if (name == t) return true;
    return false;
}

// Appends an item's text with its markup left out: in a text item every "<" opens a mark of the passes ("<p>",
// "</p>", "<br>"), in a tag item a tag of the element, whose text stays. Control bytes, the line ends among them,
// become spaces; none of them, nor "<" and ">", is ever a trail byte of a CP932 character, so the bytes are looked
// at one by one.
void AppendVisible(std::string& out, std::string_view text, bool markup)
{
    // The bytes that are kept as they are go in runs.
    const auto special = [markup](unsigned char c) { return c < 0x20 || c == 0x7F || (markup && c == '<'); };
    for (std::size_t i = 0; i < text.size();) {
        std::size_t run = i;
        while (run < text.size() && !special(static_cast<unsigned char>(text[run]))) ++run;
        out.append(text, i, run - i);
        if (run == text.size()) break;
        if (text[run] == '<') {
            const std::size_t close = text.find('>', run);
            if (close == std::string_view::npos) break;
            if (BreaksText(text.substr(run, close - run))) out += ' ';
            i = close + 1;
        } else {
            out += ' ';
            i = run + 1;
        }
    }
}

// Makes text[from, to) plain where it stands, from write on (write <= from): the entities of escaping turned back
// into their characters and white space collapsed, with none at either end. Returns where the plain text ends; it
// is never longer, so it never overtakes what is still to be read.
std::size_t MakePlain(std::string& text, std::size_t write, std::size_t from, std::size_t to)
{
    const std::size_t start = write;
    const std::string_view read(text.data(), to);
    bool space = true; // nothing written yet counts as after a space, so the text never begins with one
    for (std::size_t i = from; i < to;) {
        // A run without "&" or a space goes as it is.
        std::size_t run = i;
        while (run < to && text[run] != '&' && text[run] != ' ') ++run;
        if (run > i) {
            std::copy(text.begin() + static_cast<std::ptrdiff_t>(i), text.begin() + static_cast<std::ptrdiff_t>(run),
                      text.begin() + static_cast<std::ptrdiff_t>(write));
            write += run - i;
            space = false;
            i = run;
            continue;
        }
        char c = text[i];
        const CEntityAt entity = c == '&' ? EntityAt(read, i) : CEntityAt{};
        if (entity.length > 0) {
            c = entity.character;
            i += entity.length;
        } else {
            ++i;
        }
        if (c != ' ') {
            text[write++] = c;
            space = false;
        } else if (!space) {
            text[write++] = ' ';
            space = true;
        }
    }
    if (write > start && text[write - 1] == ' ') --write;
    return write;
}

} // namespace

std::vector<COutlineItemList::const_iterator> HeadingPositions(const COutline& outline)
{
    std::vector<COutlineItemList::const_iterator> at;
    at.reserve(outline.m_headings.size());
    for (auto it = outline.m_items.begin(); it != outline.m_items.end(); ++it)
        if ((*it)->m_nKind == ITEM_HEADING) at.push_back(it);
    return at;
}

void CSearchDocs::Read(const COutline& outline, const std::vector<COutlineItemList::const_iterator>& headingAt,
                       std::size_t first, std::size_t end)
{
    // The sections in the outline's code page, each heading and body ended by a line end, which no text holds any
    // more; one conversion to UTF-8 for all of them.
    m_visible.clear();
    for (std::size_t h = first; h < end; ++h) {
        auto it = headingAt[h];
        AppendVisible(m_visible, (*it)->m_strText.str(), false);
        m_visible += '\n';
        const auto stop = h + 1 < headingAt.size() ? headingAt[h + 1] : outline.m_items.end();
        for (++it; it != stop; ++it) {
            const COutlineItem& item = **it;
            if (item.m_nKind == ITEM_TEXT || item.m_nKind == ITEM_TAG) AppendVisible(m_visible, item.m_strText.str(), true);
        }
        m_visible += '\n';
    }
    // The texts are made plain where they stand, so that a long section is held once.
    if (outline.m_codePage == CodePage::Utf8)
        std::swap(m_plain, m_visible);
    else
        m_plain = CodePageToUtf8(outline.m_codePage, m_visible);
    m_at.assign(1, 0);
    std::size_t write = 0;
    for (std::size_t from = 0, k = 0; k < 2 * (end - first); ++k) {
        const std::size_t line = m_plain.find('\n', from);
        const std::size_t to = line == std::string::npos ? m_plain.size() : line;
        write = MakePlain(m_plain, write, from, to);
        m_at.push_back(static_cast<std::uint32_t>(write));
        from = to + 1;
    }
    m_plain.resize(write);
}

} // namespace quillmere
