#pragma once

#include "quillmere/options.h"
#include "quillmere/results.h"

#include <memory>
#include <optional>
#include <string>

namespace quillmere {

class CWorkPool;
class IFileSystem;

// What the converter works with besides the outline: the file system it reads and writes, and the pool its steps
// run on, as the caller made them (the command makes one pool for all its outlines). Either may be left out: the
// converter then uses the disk, or a pool of its own with the threads that QUILLMERE_THREADS or the cores the
// process may use give. What is given must outlive the converter.
struct EngineEnv {
    IFileSystem* fileSystem = nullptr;
    CWorkPool* pool = nullptr;
};

// Owns one loaded outline for as long as a dialog or a command works on it: Load reads a file into it, each Export
// converts it and writes its pages beside the file.
class COutlineConverter {
public:
    explicit COutlineConverter(const EngineEnv& env = {});
    ~COutlineConverter();
    COutlineConverter(const COutlineConverter&) = delete;
    COutlineConverter& operator=(const COutlineConverter&) = delete;

    // Replaces the loaded outline with the file at path, whatever the result.
    LoadResult Load(const std::string& path, EncodingMode mode = EncodingMode::Auto);
    // Converts the loaded outline and writes its pages; does nothing while no outline is loaded.
    ExportResult Export(const ExportOptions& options);
    // The outline as the last Load left it.
    const OutlineSummary& Summary() const;
    // Writes the cross-links of the last export to path as tab-separated lines in UTF-8, for an author to check
    // them: per body each link and, with the link rule Smart and keepDroppedMentions, each mention it dropped (see
    // convert/link_report.h). The file is written whole or not at all, and never over the loaded outline (also
    // through a link) or at the name of one of its pages in its directory (quillmere/site_files.h); nothing when it
    // was written, else why not.
    std::optional<CFileFailure> WriteLinkReport(const std::string& path) const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace quillmere
