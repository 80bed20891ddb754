#include "html/content_page_walk.h"
#include "html/page_parts.h"
#include "html/page_writers.h"

namespace {

void AppendHeading(std::string& out, const COutlineItem& item)
{
    const std::string level = std::to_string(item.m_nLevel <= 6 ? item.m_nLevel : 6);
    out += "<a name=\"";
    out += AnchorName(item.m_nId).str();
    out += "\"><hr></a><h";
    out += level;
    out += ">";
    out += item.m_strText.str();
    out += "</h";
    out += level;
    out += ">\n";
}

// Two texts compare equal character by character exactly when their bytes are equal, in either code page.
void AppendLink(std::string& out, const CPageUrls& urls, const COutlineItem& item)
{
    const CPageName& targetPage = *item.m_pTargetPage;
    if (!(item.m_page == targetPage)) {
        AppendFrameLink(out, urls, targetPage.str(), item.m_nTargetId, item.m_strText.str());
        return;
    }
    out += "<a href=\"#";
    out += AnchorName(item.m_nTargetId).str();
    out += "\">";
    out += item.m_strText.str();
    out += "</a>";
}

} // namespace

void WriteContents(const COutline& outline, const ExportOptions& options, CPageSink& sink)
{
    const CPageUrls urls(outline);
    const std::string head = PageHead(options, outline.m_codePage);
    WriteContentPages(
        outline, sink, [&head](std::size_t) -> const std::string& { return head; }, kPageFoot,
        [&urls](std::string& out, const COutlineItem& item) {
            switch (item.m_nKind) {
            case ITEM_HEADING: AppendHeading(out, item); break;
            case ITEM_TEXT:
            case ITEM_TAG: out += item.m_strText.str(); break;
            case ITEM_LINK: AppendLink(out, urls, item); break;
            default: break;
            }
        });
}
