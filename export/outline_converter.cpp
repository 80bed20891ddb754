/*
 * Keeps one loaded outline between calls and hands it to the load, export and link report
 * functions with the file system and pool chosen at construction. Load fills the outline and
 * rebuilds the summary, Export works on that same outline and keeps the mentions it left unlinked,
 * and WriteLinkReport reads both, so it covers the last export since the last load.
 */
#include "quillmere/converter.h"

#include "convert/link_report.h"
#include "export/beside_pages.h"
#include "export/export.h"
#include "export/outline_summary.h"
#include "outline/outline.h"
#include "outline/reader.h"
#include "platform/real_file_system.h"
#include "platform/work_pool.h"

namespace quillmere {

struct COutlineConverter::Impl {
    // Each own object is declared before the reference bound to it, because members are
    // initialised in declaration order; swapping a pair would dereference an unset pointer.
    explicit Impl(const EngineEnv& env)
        : ownFileSystem(env.fileSystem ? nullptr : std::make_unique<CRealFileSystem>()),
          fileSystem(env.fileSystem ? *env.fileSystem : *ownFileSystem),
          ownPool(env.pool ? nullptr : std::make_unique<CWorkPool>(DefaultPoolThreads())),
          pool(env.pool ? *env.pool : *ownPool)
    {
    }

    std::unique_ptr<IFileSystem> ownFileSystem; // the disk, when no file system was given
    IFileSystem& fileSystem;
    std::unique_ptr<CWorkPool> ownPool; // when no pool was given
    CWorkPool& pool;
    COutline outline;
    OutlineSummary summary;
    std::vector<CDroppedMention> droppedMentions; // of the last export
};

COutlineConverter::COutlineConverter(const EngineEnv& env) : m_impl(std::make_unique<Impl>(env)) {}

COutlineConverter::~COutlineConverter() = default;

LoadResult COutlineConverter::Load(const std::string& path, EncodingMode mode)
{
    // The mentions belong to the outline about to be replaced, so they go even when the load
    // fails.
    m_impl->droppedMentions.clear();
    const LoadResult result = LoadOutline(m_impl->fileSystem, m_impl->pool, CString(path), mode, m_impl->outline);
    m_impl->summary = SummarizeOutline(m_impl->outline);
    return result;
}

ExportResult COutlineConverter::Export(const ExportOptions& options)
{
    CExportOutcome outcome = ExportOutline(m_impl->outline, m_impl->fileSystem, m_impl->pool, options);
    m_impl->droppedMentions = std::move(outcome.droppedMentions);
    // A pass that ran out of memory dropped the outline.
    if (!m_impl->outline.m_bLoaded) m_impl->summary = SummarizeOutline(m_impl->outline);
    return std::move(outcome.result);
}

const OutlineSummary& COutlineConverter::Summary() const
{
    return m_impl->summary;
}

std::optional<CFileFailure> COutlineConverter::WriteLinkReport(const std::string& path) const
{
    // A refusal returns before Create, so nothing is created at a refused path.
    if (std::optional<std::string> refusal = RefusalBesidePages(m_impl->fileSystem, m_impl->outline, path))
        return CFileFailure{path, std::move(*refusal)};
    const std::string text = LinkReport(m_impl->outline, m_impl->droppedMentions);
    std::string reason;
    const std::unique_ptr<IOutputFile> file = m_impl->fileSystem.Create(path, reason);
    // The tests short-circuit: a null file is never written to, and Commit runs only after a Write
    // that succeeded.
    if (!file || !file->Write(text, reason) || !file->Commit(reason)) return CFileFailure{path, reason};
    return std::nullopt;
}

} // namespace quillmere
