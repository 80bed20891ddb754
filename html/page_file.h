#pragma once

#include "outline/outline_converter.h"
#include "outline/stdio_file.h"

#include <optional>
#include <string>
#include <string_view>

// One page of an export being written into the source directory. A page that cannot be created, or whose name
// would be the loaded outline itself, is not written and is remembered in the converter's failures.
class CPageFile {
public:
    // Identifies the loaded outline once, for all the pages this file object writes.
    explicit CPageFile(COutlineConverter& converter)
        : m_converter(converter), m_file(converter.m_fileSystem),
          m_source(converter.m_fileSystem.Identify(converter.m_strSourcePath.str()))
    {
    }

    bool Open(const CString& pageName);
    void WriteString(std::string_view text) { m_file.WriteString(text); }
    void Close() { m_file.Close(); }

private:
    COutlineConverter& m_converter;
    CStdioFile m_file;
    std::optional<CFileId> m_source;
};

// A link that opens heading id of another page in the content frame, as the tree and the cross-page links write it.
void AppendFrameLink(std::string& out, const std::string& page, int id, const std::string& text);

// The fragments that open and close the content pages and the tree page.
std::string PageHead(const COutlineConverter& converter);
inline constexpr std::string_view kPageFoot = "</body>\n</html>\n";
