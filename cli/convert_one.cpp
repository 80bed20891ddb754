/*
 * Converts one outline: loads it, exports its pages, writes the link report if asked, and gathers
 * the results into a status and printable error lines. A failed load ends the conversion early,
 * while failures after loading are collected and the remaining steps still run.
 */
#include "cli/convert_one.h"

#include "cli/exit_status.h"
#include "cli/printable.h"
#include "platform/paths.h"
#include "quillmere/converter.h"
#include "texts/texts.h"

namespace {

void Fail(CConvertOutcome& outcome, const CFileFailure& failure)
{
    // One failure is enough for kFileError, even when the frameset page was written; without any
    // the status stays 0.
    outcome.status = kFileError;
    outcome.errors.push_back(FailureLine(failure.path, failure.reason));
}

} // namespace

CConvertOutcome ConvertOutline(const std::string& file, const CConvertSettings& settings, CWorkPool& pool,
                               std::unique_ptr<COutlineConverter>* keep)
{
    const std::string path = AbsolutePath(file);

    CConvertOutcome outcome;
    auto converter = std::make_unique<COutlineConverter>(EngineEnv{.pool = &pool});
    const LoadResult loaded = converter->Load(path, settings.encoding);
    if (loaded.status == LoadResult::Status::ReadError) {
        Fail(outcome, *loaded.failure);
        return outcome;
    }
    if (!loaded.Loaded()) {
        // A file that could not be opened is not recognised either, and the system says why; else nothing in it is a
        // heading.
        outcome.status = kNotAnOutline;
        const CTexts texts(settings.language);
        const std::string why =
            loaded.failure ? loaded.failure->reason : texts.Text("Command", "ドットで始まる行がありません");
        std::string message = texts.Text("Command", "階層付ファイルとして認識出来ませんでした。(%1)");
        message.replace(message.find("%1"), 2, why);
        outcome.errors.push_back(FailureLine(file, message));
        return outcome;
    }

    ExportOptions options = settings.options;
    // The report is written from the converter after the export, so the export must be told
    // beforehand to keep the mentions it drops.
    options.keepDroppedMentions = !settings.linkReport.empty();
    const ExportResult result = converter->Export(options);
    if (result.indexWritten) outcome.indexPath = result.indexPath;
    for (const CFileFailure& failure : result.failures) Fail(outcome, failure);
    // Written whole or not at all, as the pages are.
    if (!settings.linkReport.empty())
        if (const std::optional<CFileFailure> failure = converter->WriteLinkReport(settings.linkReport))
            Fail(outcome, *failure);
    // The early returns come before this, so keep is left untouched when the load fails.
    if (keep) *keep = std::move(converter);
    return outcome;
}
