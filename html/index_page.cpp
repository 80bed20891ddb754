#include "html/page_file.h"

void COutlineConverter::WriteIndex()
{
    if (m_items.empty()) return;
    CPageFile file(*this);
    if (!file.Open(m_strIndexFile)) return;
    file.WriteString("<html>\n<head>\n<title>" + m_strBaseName.str() + "</title>\n</head>\n<frameset cols=30%,*>\n"
                     "<frame src=\"" + m_strTreeFile.str() + "\" name=\"tree\">\n"
                     "<frame src=\"" + m_items.front()->m_strPage.str() + "\" name=\"content\">\n"
                     "</frameset>\n</html>\n");
    file.Close();
    m_bIndexWritten = true;
}
