#include "export/outline_converter.h"

#include "export/export.h"
#include "platform/real_file_system.h"

COutlineConverter::COutlineConverter()
    : m_ownFileSystem(std::make_unique<RealFileSystem>()), m_fileSystem(*m_ownFileSystem),
      m_ownPool(std::make_unique<CWorkPool>(DefaultPoolThreads())), m_pool(*m_ownPool)
{
}

COutlineConverter::COutlineConverter(IFileSystem& fileSystem)
    : m_fileSystem(fileSystem), m_ownPool(std::make_unique<CWorkPool>(DefaultPoolThreads())), m_pool(*m_ownPool)
{
}

COutlineConverter::COutlineConverter(CWorkPool& pool)
    : m_ownFileSystem(std::make_unique<RealFileSystem>()), m_fileSystem(*m_ownFileSystem), m_pool(pool)
{
}

COutlineConverter::COutlineConverter(IFileSystem& fileSystem, CWorkPool& pool) : m_fileSystem(fileSystem), m_pool(pool)
{
}

LoadResult COutlineConverter::Load(const CString& path, EncodingMode mode)
{
    return LoadOutline(m_fileSystem, m_pool, path, mode, m_outline);
}

ExportResult COutlineConverter::Export(const ExportOptions& options)
{
    return ExportOutline(m_outline, m_fileSystem, m_pool, options);
}
