/*
 * Writes the content pages of the frameset layout. WriteContents builds the URLs and the page head
 * once, and WriteContentPages makes a CFramesetBody per page that turns items into markup by their
 * kind. Headings and links both build anchors with AppendAnchorName from the heading's m_nId,
 * which is what makes them meet.
 */
#include "html/content_page_walk.h"
#include "html/linked_text.h"
#include "html/page_parts.h"
#include "html/page_writers.h"

namespace quillmere {

namespace {

void AppendHeading(std::string& out, const COutlineItem& item)
{
    // HTML has no heading tag beyond h6, so an item of level 8 is written as h6.
    const std::string level = std::to_string(item.m_nLevel <= 6 ? item.m_nLevel : 6);
    out += "<a name=\"";
    AppendAnchorName(out, item.m_nId);
    out += "\"><hr></a><h";
    out += level;
    out += ">";
    out += item.m_strText.str();
    out += "</h";
    out += level;
    out += ">\n";
}

void AppendLink(std::string& out, const CPageUrls& urls, const COutlineItem& item, const COutlineItem& target,
                std::string_view text)
{
    // A target on the same page needs only "#" and its anchor; one on another page goes through
    // AppendFrameLink with that page's name.
    if (!(item.m_page == target.m_page)) {
        AppendFrameLink(out, urls, target.m_page.str(), target.m_nId, text);
        return;
    }
    out += "<a href=\"#";
    AppendAnchorName(out, target.m_nId);
    out += "\">";
    out += text;
    out += "</a>";
}

// A frameset content page: the page head, each item as it stands, the page foot.
class CFramesetBody {
public:
    // Only references are kept, so outline, urls and head must outlive the body. Bodies on several
    // threads share them, which is why the methods only read.
    CFramesetBody(const COutline& outline, const CPageUrls& urls, const std::string& head)
        : m_outline(outline), m_urls(urls), m_head(head)
    {
    }

    const std::string& Opening() const { return m_head; }

    template <typename Spill>
    void Item(std::string& out, const COutlineItem& item, std::size_t, const Spill& spill) const
    {
        switch (item.m_nKind) {
        case ITEM_HEADING: AppendHeading(out, item); break;
        case ITEM_TEXT:
            // spill goes along so that a long text can be written to the page in pieces instead of
            // being held whole in out.
            AppendLinkedText(out, item.m_strText.str(), m_outline.LinksOf(item),
                             [&](std::string& to, const CTextLink& link, std::string_view text) {
                                 AppendLink(to, m_urls, item, *m_outline.m_headings[link.heading], text);
                             },
                             spill);
            break;
        case ITEM_TAG: out += item.m_strText.str(); break;
        default: break;
        }
    }

    void End(std::string& out) const { out += kPageFoot; }

private:
    const COutline& m_outline;
    const CPageUrls& m_urls;
    const std::string& m_head;
};

} // namespace

void WriteContents(const COutline& outline, const ExportOptions& options, CPageSink& sink)
{
    const CPageUrls urls(outline);
    const std::string head = PageHead(outline, options);
    WriteContentPages(outline, sink, [&](std::size_t) { return CFramesetBody(outline, urls, head); });
}

} // namespace quillmere
