/*
 * Opens export pages, recording each refusal in the converter's failures, and builds their link
 * and head markup.
 */
#include "html/page_file.h"

bool CPageFile::Open(const CString& pageName)
{
    const std::string path = m_converter.PagePath(pageName);
    // Files are compared by identity rather than by name, before Open creates anything; with no
    // identified outline the test is skipped, since two empty optionals would compare equal.
    if (m_source && m_converter.m_fileSystem.Identify(path) == m_source) {
        m_converter.m_failures.push_back({path, "the name is that of the loaded outline, which is never overwritten"});
        return false;
    }
    std::string reason;
    if (!m_file.Open(path, CStdioFile::modeCreate | CStdioFile::modeWrite | CStdioFile::typeText, reason)) {
        m_converter.m_failures.push_back({path, reason});
        return false;
    }
    return true;
}

void AppendFrameLink(std::string& out, const std::string& page, int id, const std::string& text)
{
    out += "<a href=\"";
    out += page;
    out += "#";
    out += AnchorName(id).str();
    out += "\" target=content>";
    // The text goes in unescaped, so it must already be HTML.
    out += text;
    out += "</a>";
}

std::string PageHead(const COutlineConverter& converter)
{
    std::string head = "<html>\n<head>\n";
    if (converter.m_bUseStyleSheet)
        head += "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + converter.m_strStyleSheet.str() + "\">\n";
    head += "</head>\n<body>\n";
    return head;
}
