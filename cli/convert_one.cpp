#include "cli/convert_one.h"

#include "cli/exit_status.h"
#include "cli/printable.h"
#include "convert/link_report.h"
#include "convert/outline_converter.h"
#include "outline/encoding.h"

#include <filesystem>

namespace {

constexpr const char* kNotRecognised = "階層付ファイルとして認識出来ませんでした。";

void Fail(CConvertOutcome& outcome, const CFileFailure& failure)
{
    outcome.status = kFileError;
    outcome.errors.push_back(FailureLine(failure.path, failure.reason));
}

// Writes the report whole or not at all, as the pages are written.
void WriteReport(const std::string& path, const std::string& text, CConvertOutcome& outcome)
{
    RealFileSystem disk;
    std::string reason;
    const std::unique_ptr<IOutputFile> file = disk.Create(path, reason);
    if (!file || !file->Write(text, reason) || !file->Commit(reason)) Fail(outcome, {path, reason});
}

} // namespace

CConvertOutcome ConvertOutline(const std::string& file, const CConvertSettings& settings,
                               std::unique_ptr<COutlineConverter>* keep)
{
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    const std::string path = ec ? file : absolute.string();

    CConvertOutcome outcome;
    auto converter = std::make_unique<COutlineConverter>();
    const LoadResult loaded = converter->Load(CString(path), settings.encoding);
    if (loaded.status == LoadResult::Status::ReadError) {
        Fail(outcome, *loaded.failure);
        return outcome;
    }
    if (!loaded.Loaded()) {
        // A file that could not be opened is not recognised either; the system says why.
        outcome.status = kNotAnOutline;
        const std::string why = loaded.failure ? "(" + loaded.failure->reason + ")" : "";
        outcome.errors.push_back(FailureLine(file, kNotRecognised + why));
        return outcome;
    }

    const COutline& outline = converter->Outline();
    ExportOptions options = settings.options;
    options.keepDroppedMentions = !settings.linkReport.empty();
    options.styleSheet = settings.styleSheet ? CString(Utf8ToCodePage(outline.m_codePage, *settings.styleSheet))
                                             : outline.m_strBaseName + ".css";
    const ExportResult result = converter->Export(options);
    if (result.indexWritten) outcome.indexPath = result.indexPath;
    for (const CFileFailure& failure : result.failures) Fail(outcome, failure);
    if (!settings.linkReport.empty())
        WriteReport(settings.linkReport, LinkReport(outline, result.droppedMentions), outcome);
    if (keep) *keep = std::move(converter);
    return outcome;
}
