#pragma once

#include "outline/outline_converter.h"
#include "outline/stdio_file.h"

#include <string>
#include <string_view>

// One page of an export being written into the source directory. A page that cannot be created, or whose name
// would be the loaded outline itself, is not written and is remembered in the converter's failures.
class CPageFile {
public:
    explicit CPageFile(COutlineConverter& converter) : m_converter(converter), m_file(converter.m_fileSystem) {}

    bool Open(const CString& pageName);
    void WriteString(std::string_view text) { m_file.WriteString(text); }
    void Close() { m_file.Close(); }

private:
    COutlineConverter& m_converter;
    CStdioFile m_file;
};

// The fragments that open and close the content pages and the tree page.
std::string PageHead(const COutlineConverter& converter);
inline constexpr std::string_view kPageFoot = "</body>\n</html>\n";
