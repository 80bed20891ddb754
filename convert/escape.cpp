#include "convert/escape.h"

#include "platform/work_pool.h"

#include <array>
#include <string_view>
#include <vector>

namespace {

// What one item's text turns into: its special characters escaped, "<br>" before each line end, a paragraph opened
// before it and closed after it.
struct HtmlSteps {
    bool escape = false;
    bool breakLines = false;
    bool open = false;
    bool close = false;
};

constexpr std::string_view kOpenParagraph = "<p>\n";
constexpr std::string_view kCloseParagraph = "</p>\n";

// Which bytes are rewritten: the four escaped characters and the line end, none of which is ever the trail byte of
// a double-byte character, so a plain byte scan finds exactly their characters. code[byte] is 0 for a byte kept,
// else the number of its replacement in kReplacements.
constexpr std::string_view kReplacements[] = {"", "&amp;", "&quot;", "&lt;", "&gt;", "<br>\n"};

struct RewrittenBytes {
    std::array<unsigned char, 256> code{};
    constexpr RewrittenBytes(bool escape, bool breakLines)
    {
        if (escape) {
            code['&'] = 1;
            code['"'] = 2;
            code['<'] = 3;
            code['>'] = 4;
        }
        if (breakLines) code['\n'] = 5;
    }
};

constexpr RewrittenBytes kNone(false, false);
constexpr RewrittenBytes kEscape(true, false);
constexpr RewrittenBytes kBreak(false, true);
constexpr RewrittenBytes kBoth(true, true);

const RewrittenBytes& RewrittenBytesFor(const HtmlSteps& steps)
{
    if (steps.escape) return steps.breakLines ? kBoth : kEscape;
    return steps.breakLines ? kBreak : kNone;
}

// Rewrites the text in one pass; replacements are never looked at again. A text with nothing to rewrite is kept.
void Rewrite(CString& text, const HtmlSteps& steps)
{
    const std::string& in = text.str();
    const auto* bytes = reinterpret_cast<const unsigned char*>(in.data());
    const std::size_t size = in.size();
    const std::array<unsigned char, 256>& code = RewrittenBytesFor(steps).code;
    std::size_t i = 0;
    while (i < size && code[bytes[i]] == 0) ++i;
    if (i == size && !steps.open && !steps.close) return;

    // The exact size first, so that each text is allocated once at the size it keeps.
    std::size_t outSize = size + (steps.open ? kOpenParagraph.size() : 0) + (steps.close ? kCloseParagraph.size() : 0);
    for (std::size_t k = i; k < size; ++k)
        if (code[bytes[k]] != 0) outSize += kReplacements[code[bytes[k]]].size() - 1;
    std::string out;
    out.reserve(outSize);
    if (steps.open) out += kOpenParagraph;
    std::size_t from = 0;
    while (i < size) {
        out.append(in, from, i - from);
        out += kReplacements[code[bytes[i]]];
        from = ++i;
        while (i < size && code[bytes[i]] == 0) ++i;
    }
    out.append(in, from, std::string::npos);
    if (steps.close) out += kCloseParagraph;
    text = CString(std::move(out));
}

// Applies stepsOf(items, i) to every item i, runs of items on the pool's threads: each item's result depends on
// its own text and its neighbours' kinds only, which no step changes.
template <typename StepsOf>
void RewriteItems(COutline& outline, CWorkPool& pool, StepsOf stepsOf)
{
    std::vector<COutlineItem*> items;
    items.reserve(outline.m_items.size());
    for (COutlineItem* item : outline.m_items) items.push_back(item);
    pool.RunInChunks(items.size(), 2048, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            const HtmlSteps steps = stepsOf(items, i);
            if (steps.escape || steps.breakLines || steps.open || steps.close) Rewrite(items[i]->m_strText, steps);
        }
    });
}

bool Escaped(const COutlineItem& item)
{
    return item.m_nKind == ITEM_TEXT || item.m_nKind == ITEM_HEADING;
}

// Opens a paragraph at a non-heading item right after a heading; closes one at a non-heading item right before a
// heading or at the end.
void MarkParagraph(const std::vector<COutlineItem*>& items, std::size_t i, HtmlSteps& steps)
{
    if (items[i]->m_nKind == ITEM_HEADING) return;
    steps.open = i > 0 && items[i - 1]->m_nKind == ITEM_HEADING;
    steps.close = i + 1 == items.size() || items[i + 1]->m_nKind == ITEM_HEADING;
}

} // namespace

void TextToHtml(COutline& outline, CWorkPool& pool)
{
    if (outline.m_bEscaped) return;
    RewriteItems(outline, pool, [](const std::vector<COutlineItem*>& items, std::size_t i) {
        HtmlSteps steps;
        steps.escape = Escaped(*items[i]);
        steps.breakLines = items[i]->m_nKind == ITEM_TEXT;
        MarkParagraph(items, i, steps);
        return steps;
    });
}

void EscapeText(COutline& outline, CWorkPool& pool)
{
    if (outline.m_bEscaped) return;
    RewriteItems(outline, pool, [](const std::vector<COutlineItem*>& items, std::size_t i) {
        HtmlSteps steps;
        steps.escape = Escaped(*items[i]);
        return steps;
    });
}

void BreakLines(COutline& outline, CWorkPool& pool)
{
    if (outline.m_bEscaped) return;
    RewriteItems(outline, pool, [](const std::vector<COutlineItem*>& items, std::size_t i) {
        HtmlSteps steps;
        steps.breakLines = items[i]->m_nKind == ITEM_TEXT;
        return steps;
    });
}

void MarkParagraphs(COutline& outline, CWorkPool& pool)
{
    if (outline.m_bEscaped) return;
    RewriteItems(outline, pool, [](const std::vector<COutlineItem*>& items, std::size_t i) {
        HtmlSteps steps;
        MarkParagraph(items, i, steps);
        return steps;
    });
}
