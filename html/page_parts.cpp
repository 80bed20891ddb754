/*
 * Builds frame links and page heads as strings, leaving URL and attribute encoding to helpers and
 * taking the charset from the outline's code page.
 */
#include "html/page_parts.h"

#include "html/attribute_value.h"
#include "html/page_url.h"
#include "outline/outline_item.h"

namespace quillmere {

void AppendFrameLink(std::string& out, const CPageUrls& urls, std::string_view page, int id, std::string_view text)
{
    out += "<a href=\"";
    urls.Append(out, page);
    out += '#';
    AppendAnchorName(out, id);
    out += "\" target=content>";
    // Unlike the page name, the text is appended as it stands, so it must already be markup.
    out += text;
    out += "</a>";
}

std::string_view CharsetLine(CodePage codePage)
{
    // Any code page other than Cp932 is declared as UTF-8.
    return codePage == CodePage::Cp932 ? "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">\n"
                                       : "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n";
}

std::string PageHead(const COutline& outline, const ExportOptions& options)
{
    std::string head = "<html>\n<head>\n";
    head += CharsetLine(outline.m_codePage);
    if (options.useStyleSheet) {
        head += "<link rel=\"stylesheet\" type=\"text/css\" href=\"";
        // The order matters: the name first becomes a URL, and the finished URL then becomes an
        // attribute value.
        std::string url;
        AppendStyleSheetUrl(url, outline.m_codePage, outline.m_strStyleSheet.str());
        AppendAttributeValue(head, url);
        head += "\">\n";
    }
    head += "</head>\n<body>\n";
    return head;
}

} // namespace quillmere
