#include "convert/escape.h"

#include "convert/text_runs.h"
#include "outline/html_escape.h"
#include "platform/work_pool.h"

#include <string_view>
#include <vector>

namespace quillmere {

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

constexpr CHtmlEscaper kNone(false, false);
constexpr CHtmlEscaper kEscape(true, false);
constexpr CHtmlEscaper kBreak(false, true);
constexpr CHtmlEscaper kBoth(true, true);

const CHtmlEscaper& EscaperFor(const HtmlSteps& steps)
{
    if (steps.escape) return steps.breakLines ? kBoth : kEscape;
    return steps.breakLines ? kBreak : kNone;
}

// Rewrites the text in one pass; replacements are never looked at again. A text with nothing to rewrite is kept.
void Rewrite(CString& text, const HtmlSteps& steps)
{
    const std::string_view in(text.str());
    const CHtmlEscaper& escaper = EscaperFor(steps);
    const std::size_t first = escaper.FirstRewritten(in);
    if (first == in.size() && !steps.open && !steps.close) return;

    // The exact size first, so that each text is allocated once at the size it keeps.
    const std::size_t outSize = first + escaper.RewrittenSize(in.substr(first)) +
                                (steps.open ? kOpenParagraph.size() : 0) + (steps.close ? kCloseParagraph.size() : 0);
    std::string out;
    out.reserve(outSize);
    if (steps.open) out += kOpenParagraph;
    out.append(in, 0, first);
    escaper.Append(out, in.substr(first));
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
    const std::vector<std::size_t> runs = TextRunStarts(items);
    pool.Run(runs.size() - 1, [&](std::size_t run) {
        for (std::size_t i = runs[run]; i < runs[run + 1]; ++i) {
            const HtmlSteps steps = stepsOf(items, i);
            if (steps.escape || steps.breakLines || steps.open || steps.close) Rewrite(items[i]->m_strText, steps);
        }
    });
}

bool IsEscaped(const COutlineItem& item)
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
        steps.escape = IsEscaped(*items[i]);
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
        steps.escape = IsEscaped(*items[i]);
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

} // namespace quillmere
