#pragma once

#include "outline/export_options.h"
#include "outline/export_result.h"
#include "platform/file_system.h"
#include "outline/outline.h"
#include "outline/reader.h"
#include "platform/work_pool.h"

#include <memory>

// Owns one loaded outline for as long as a dialog or a command works on it: Load reads a file into it, each Export
// converts it and writes its pages beside the file.
class COutlineConverter {
public:
    // Reads and writes the disk, on a pool of its own.
    COutlineConverter();
    // Reads and writes fileSystem, which must outlive the converter, on a pool of its own.
    explicit COutlineConverter(IFileSystem& fileSystem);
    // Reads and writes the disk on pool, which must outlive the converter.
    explicit COutlineConverter(CWorkPool& pool);
    // Reads and writes fileSystem on pool; both must outlive the converter.
    COutlineConverter(IFileSystem& fileSystem, CWorkPool& pool);
    COutlineConverter(const COutlineConverter&) = delete;
    COutlineConverter& operator=(const COutlineConverter&) = delete;

    // Replaces the loaded outline with the file at path, whatever the result.
    LoadResult Load(const CString& path, EncodingMode mode = EncodingMode::Auto);
    // Converts the loaded outline and writes its pages; does nothing while no outline is loaded.
    ExportResult Export(const ExportOptions& options);

    const COutline& Outline() const { return m_outline; }

private:
    std::unique_ptr<IFileSystem> m_ownFileSystem; // the disk, when no file system was given
    IFileSystem& m_fileSystem;
    std::unique_ptr<CWorkPool> m_ownPool; // when no pool was given
    CWorkPool& m_pool;
    COutline m_outline;
};
