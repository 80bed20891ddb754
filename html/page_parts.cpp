#include "html/page_parts.h"

#include "outline/outline_item.h"

void AppendFrameLink(std::string& out, const std::string& page, int id, const std::string& text)
{
    out += "<a href=\"";
    out += page;
    out += "#";
    out += AnchorName(id).str();
    out += "\" target=content>";
    out += text;
    out += "</a>";
}

std::string PageHead(const ExportOptions& options)
{
    std::string head = "<html>\n<head>\n";
    if (options.useStyleSheet)
        head += "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + options.styleSheet.str() + "\">\n";
    head += "</head>\n<body>\n";
    return head;
}
