#include "convert/tags.h"

#include "convert/closing_tags.h"
#include "convert/item_split.h"
#include "convert/text_runs.h"
#include "platform/work_pool.h"

#include <string_view>
#include <vector>

namespace quillmere {

namespace {

// The end of the element that opens at the first "<" of text[from..], or npos when there is none: the element runs
// through the closing string built from its tag name, searched as written and then in capitals.
std::size_t FindElement(CodePage cp, CClosingTagSearch& closings, std::string_view text, std::size_t from,
                        std::size_t& open)
{
    open = text.find('<', from);
    if (open == std::string_view::npos) return std::string_view::npos;
    const std::size_t nameEnd = text.find_first_of(" >", open);
    if (nameEnd == std::string_view::npos) return std::string_view::npos;
    const std::string_view name = text.substr(open + 1, nameEnd - open - 1);
    if (name.empty()) return std::string_view::npos;
    CString closing;
    if (name == "!--") closing = "-->";
    else if (name == "img" || name == "br" || name == "hr") closing = ">";
    else closing = CString("/") + name + ">";
    // Every closing string begins with "/", "-" or ">", bytes that are never part of a multi-byte character, so a
    // plain byte search finds only whole characters and needs no scan from the start of the text.
    std::size_t close = closings.Find(closing, nameEnd);
    if (close == std::string_view::npos) {
        closing.MakeUpper(cp);
        close = closings.Find(closing, nameEnd);
    }
    if (close == std::string_view::npos) return std::string_view::npos;
    return close + closing.str().size();
}

// The elements of a text item, in order, as cuts still to be numbered.
std::vector<CTextCut> FindElements(const COutline& outline, const COutlineItem& item)
{
    // Each rest item is searched from its own start, which is the end of the element before it; working on offsets
    // into the one text gives the same elements without copying the rest at every cut. An element never spans a
    // link, so each stretch between links is searched on its own.
    const std::string_view text(item.m_strText.str());
    std::vector<CTextCut> cuts;
    ForEachGap(text, outline.LinksOf(item), [&](std::size_t offset, std::string_view gap) {
        CClosingTagSearch closings(gap);
        std::size_t from = 0;
        for (;;) {
            std::size_t open = 0;
            const std::size_t end = FindElement(outline.m_codePage, closings, gap, from, open);
            if (end == std::string_view::npos) break;
            cuts.push_back({LinkOffset(offset + open), LinkOffset(offset + end), 0});
            from = end;
        }
    });
    return cuts;
}

} // namespace

void SplitTags(COutline& outline, CWorkPool& pool)
{
    // Finding the elements only reads the texts, so it runs on the pool; the cuts are numbered and made afterwards
    // in item order, which gives the new items the ids that cutting one item after the other gives.
    // Whether a text holds a "<" at all, as most do not, is seen on the pool too.
    std::vector<POSITION> texts;
    std::vector<const COutlineItem*> textItems;
    for (auto pos = outline.m_items.begin(); pos != outline.m_items.end(); ++pos) {
        if ((*pos)->m_nKind != ITEM_TEXT) continue;
        texts.push_back(pos);
        textItems.push_back(*pos);
    }
    std::vector<std::vector<CTextCut>> elements(texts.size());
    const std::vector<std::size_t> runs = TextRunStarts(textItems);
    pool.Run(runs.size() - 1, [&](std::size_t run) {
        for (std::size_t i = runs[run]; i < runs[run + 1]; ++i) elements[i] = FindElements(outline, *textItems[i]);
    });
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::vector<CTextCut> cuts = std::move(elements[i]);
        if (cuts.empty()) continue;
        for (CTextCut& cut : cuts) cut = NextCut(outline, cut.begin, cut.end);
        CutTextItem(outline, texts[i], cuts, [](COutlineItem& tag, std::string_view bytes) {
            tag.m_nKind = ITEM_TAG;
            tag.m_strText = CString(bytes);
        });
    }
}

} // namespace quillmere
