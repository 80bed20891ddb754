#include "outline/outline_converter.h"

#include "outline/encoding.h"

COutlineConverter::COutlineConverter()
    : m_ownFileSystem(std::make_unique<RealFileSystem>()), m_fileSystem(*m_ownFileSystem)
{
}

COutlineConverter::COutlineConverter(IFileSystem& fileSystem) : m_fileSystem(fileSystem) {}

COutlineConverter::~COutlineConverter()
{
    ClearItems();
}

void COutlineConverter::ClearItems()
{
    m_levelStack.clear();
    m_levelStack.shrink_to_fit();
    m_headings.clear();
    m_items.clear();
}

void COutlineConverter::Reset()
{
    ClearItems();
    m_strSourcePath = CString();
    m_nLastId = -1;
    m_nReadState = READ_NONE;
    m_bLoaded = false;
    m_bConverted = false;
    m_bNumbered = false;
}

CString COutlineConverter::FilePrefix() const
{
    std::string s = m_strBaseName.str();
    for (char& c : s) {
        if (c == '/' || c == '\0') c = '_';
    }
    return CString(std::move(s));
}

std::string COutlineConverter::PagePath(const CString& pageName) const
{
    const std::string& name = pageName.str();
    const std::string prefix = FilePrefix().str();
    // File names are UTF-8 on disk. A CP932 prefix is converted on its own, so that a lone lead byte at its end
    // cannot swallow the first byte of the ASCII suffix.
    if (m_codePage == CodePage::Cp932 && name.compare(0, prefix.size(), prefix) == 0)
        return m_strDir.str() + CodePageToUtf8(m_codePage, prefix) + name.substr(prefix.size());
    return m_strDir.str() + CodePageToUtf8(m_codePage, name);
}
