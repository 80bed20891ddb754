#include "html/content_page_walk.h"
#include "html/linked_text.h"
#include "html/modern_page_parts.h"
#include "html/modern_text.h"
#include "html/modern_writers.h"

namespace quillmere {

namespace {

// One content page of the modern layout: its opening, its items with the body text laid out, its end.
class CModernPageBody {
public:
    CModernPageBody(const COutline& outline, const CModernSite& site, std::size_t page)
        : m_outline(outline), m_site(site), m_page(page)
    {
    }

    std::string Opening() const { return ContentPageOpening(m_site, m_page); }

    // The layout keeps a line until it ends, so what the page holds goes to its file between items.
    template <typename Spill>
    void Item(std::string& out, const COutlineItem& item, std::size_t heading, const Spill& spill)
    {
        // site.headings are in item order, so the number of the headings before an item indexes it.
        switch (item.m_nKind) {
        case ITEM_HEADING:
            m_text.Finish(out);
            AppendModernHeading(out, m_site, m_site.headings[heading]);
            break;
        case ITEM_TEXT:
            m_text.Text(out, item.m_strText.str(), m_outline.LinksOf(item),
                        [&](std::string& to, const CTextLink& link, std::string_view text) {
                            AppendModernLink(to, m_site, item, m_site.headings[link.heading], text);
                        });
            break;
        case ITEM_TAG: m_text.Element(out, item.m_strText.str()); break;
        default: break;
        }
        if (out.size() >= kLinkedTextPiece) spill(out);
    }

    void End(std::string& out)
    {
        m_text.Finish(out);
        out += ContentPageEnd(m_site, m_page);
    }

private:
    const COutline& m_outline;
    const CModernSite& m_site;
    std::size_t m_page;
    CModernTextLayout m_text;
};

} // namespace

void WriteModernContents(const COutline& outline, const CModernSite& site, CPageSink& sink)
{
    WriteContentPages(outline, sink, [&](std::size_t page) { return CModernPageBody(outline, site, page); });
}

} // namespace quillmere
