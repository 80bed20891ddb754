/*
 * Loads an outline and exports it, handing both steps the same outline and file system.
 */
#include "convert/outline_converter.h"

#include "convert/export.h"

// m_ownFileSystem must be declared before m_fileSystem, which is initialised from it.
COutlineConverter::COutlineConverter()
    : m_ownFileSystem(std::make_unique<RealFileSystem>()), m_fileSystem(*m_ownFileSystem)
{
}

COutlineConverter::COutlineConverter(IFileSystem& fileSystem) : m_fileSystem(fileSystem) {}

LoadResult COutlineConverter::Load(const CString& path, EncodingMode mode)
{
    return LoadOutline(m_fileSystem, path, mode, m_outline);
}

ExportResult COutlineConverter::Export(const ExportOptions& options)
{
    return ExportOutline(m_outline, m_fileSystem, options);
}
