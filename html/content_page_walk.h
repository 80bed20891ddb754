#pragma once

#include "html/linked_text.h"
#include "html/page_sink.h"
#include "outline/outline.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillmere {

// A content page: the run of consecutive items that carry its name, from its first item up to the next page's.
struct CContentPage {
    COutlineItemList::const_iterator first;
    std::uint32_t firstHeading = 0; // how many headings come before the page's first item
    std::size_t textBytes = 0;      // the bytes of its items' texts, about those of the page
};

// The content pages of a converted outline, in item order.
std::vector<CContentPage> ContentPages(const COutline& outline);

// More than the markup of a heading takes beside its text (its anchor and tags; in the modern layout its ids).
inline constexpr std::size_t kHeadingMarkup = 512;

// Writes the content pages of both layouts. Each page is written by its own body = makeBody(page index): first
// body.Opening(), then body.Item(out, item, heading, spill) for each of its items in order, where heading is the
// number of the headings before the item and spill(out) writes what out holds so far to the page and empties it,
// then body.End(out). A content page that cannot be opened ends the content pages. Pages may be made on several
// threads at once, each by its own body, so the bodies must only read what they share.
template <typename MakeBody>
void WriteContentPages(const COutline& outline, CPageSink& sink, MakeBody makeBody)
{
    const std::vector<CContentPage> pages = ContentPages(outline);
    sink.WritePages(
        pages.size(), [&pages](std::size_t index) { return CString((*pages[index].first)->m_page.str()); },
        [&](std::size_t index, CTextFileWriter& page) {
            const auto end = index + 1 < pages.size() ? pages[index + 1].first : outline.m_items.end();
            auto body = makeBody(index);
            page.WriteString(body.Opening());
            std::string out; // the output of the item in hand, reused from item to item
            const auto spill = [&page](std::string& text) {
                page.WriteString(text);
                text.clear();
            };
            std::size_t heading = pages[index].firstHeading;
            for (auto it = pages[index].first; it != end; ++it) {
                const COutlineItem& item = **it;
                out.clear();
                // A heading is its text and a little markup: room of that size at once keeps a long heading from
                // being held three times over while out doubles. The room of a long item is given back after it
                // rather than kept for the page's other items.
                if (item.m_nKind == ITEM_HEADING) out.reserve(item.m_strText.str().size() + kHeadingMarkup);
                body.Item(out, item, heading, spill);
                if (item.m_nKind == ITEM_HEADING) ++heading;
                page.WriteString(out);
                if (out.capacity() > kLinkedTextPiece * 2) std::string().swap(out);
            }
            out.clear();
            body.End(out);
            page.WriteString(out);
        },
        [&pages](std::size_t index) { return pages[index].textBytes; });
}

} // namespace quillmere
