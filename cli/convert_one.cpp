#include "cli/convert_one.h"

#include "cli/exit_status.h"
#include "cli/printable.h"
#include "platform/paths.h"
#include "quillmere/converter.h"
#include "quillmere/site_files.h"
#include "texts/texts.h"

namespace quillmere {

namespace {

void Fail(CConvertOutcome& outcome, const CFileFailure& failure)
{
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
    if (!loaded.IsLoaded()) {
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
    options.keepDroppedMentions = !settings.linkReport.empty();
    const ExportResult result = converter->Export(options);
    if (result.indexWritten) outcome.indexPath = result.indexPath;
    for (const CFileFailure& failure : result.failures) Fail(outcome, failure);
    // Written whole or not at all, as the pages are.
    if (!settings.linkReport.empty())
        if (const std::optional<CFileFailure> failure = converter->WriteLinkReport(settings.linkReport))
            Fail(outcome, *failure);
    if (keep) *keep = std::move(converter);
    return outcome;
}

std::optional<CSitePlace> PlaceOfOutline(const std::string& file, const CConvertSettings& settings, CWorkPool& pool)
{
    COutlineConverter converter(EngineEnv{.pool = &pool});
    if (!converter.Load(AbsolutePath(file), settings.encoding).IsLoaded()) return std::nullopt;
    const OutlineSummary& summary = converter.Summary();
    CSitePlace place{summary.sourcePath, summary.directory, PagePrefix(summary.title), std::nullopt};
    const ExportOptions& options = settings.options;
    const std::string styleSheet = options.styleSheet.value_or(summary.styleSheet);
    if (options.writeStyleSheet && options.useStyleSheet && !styleSheet.empty())
        place.styleSheet = summary.directory + styleSheet;
    return place;
}

} // namespace quillmere
