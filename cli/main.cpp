// quillmere-convert: loads outline files and exports each into its own directory, as the dialog's Load and Export
// do, with the dialog's options and defaults; or watches one outline and exports it again whenever it is saved.

#include "cli/batch.h"
#include "cli/convert_one.h"
#include "cli/exit_status.h"
#include "cli/printable.h"
#include "cli/watch.h"
#include "platform/console.h"
#include "platform/process.h"
#include "platform/work_pool.h"
#include "quillmere/converter.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <string_view>

namespace {

// A language tag as <html lang> takes it: letters, then any number of "-" and letters or digits, 1 to 8 each.
bool IsLanguageTag(std::string_view tag)
{
    const auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    bool first = true;
    for (std::size_t begin = 0;;) {
        const std::size_t end = std::min(tag.find('-', begin), tag.size());
        const std::string_view part = tag.substr(begin, end - begin);
        if (part.empty() || part.size() > 8) return false;
        for (const char c : part) {
            if (!isAlpha(c) && (first || !isDigit(c))) return false;
        }
        if (end == tag.size()) return true;
        first = false;
        begin = end + 1;
    }
}

// The split level as typed: a number from 0 to 3, and a message that says which of the two it is not.
std::string CheckSplitLevel(const std::string& text)
{
    int level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (error == std::errc::result_out_of_range) return text + " is not a split level from 0 to 3";
    if (error != std::errc() || end != text.data() + text.size()) return text + " is not a number";
    if (level < 0 || level > 3) return text + " is not a split level from 0 to 3";
    return {};
}

// The threads of the run's pool: --threads when given, else QUILLMERE_THREADS, else the cores the process may use.
// Nothing, with the reason, when QUILLMERE_THREADS holds no thread count.
std::optional<std::size_t> PoolThreads(std::size_t given, std::string& reason)
{
    if (given > 0) return given;
    const char* set = std::getenv("QUILLMERE_THREADS");
    if (set != nullptr && !ParseThreadCount(set)) {
        reason = std::string("QUILLMERE_THREADS must be a whole number of 1 or more, not \"") + set + "\"";
        return std::nullopt;
    }
    return DefaultPoolThreads();
}

// A count of outlines or threads as typed for option: 1 or more. A number past what an unsigned holds asks for no
// fewer than the run can use, which is what it gets: as many outlines at once as there are, threads as tasks need
// them.
unsigned ParseCount(const std::string& option, const std::string& text)
{
    long long count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if ((error != std::errc() && error != std::errc::result_out_of_range) || end != text.data() + text.size())
        throw CLI::ValidationError(option + " must be a number, 1 or more: " + text);
    if (text.front() == '-' || (error == std::errc() && count < 1))
        throw CLI::ValidationError(option + " must be 1 or more");
    return error == std::errc::result_out_of_range || count > std::numeric_limits<unsigned>::max()
               ? std::numeric_limits<unsigned>::max()
               : static_cast<unsigned>(count);
}

// pool and kept receive the run's pool and the converter of a single outline converted without watching.
int Run(int argc, char** argv, std::unique_ptr<CWorkPool>& pool, std::unique_ptr<COutlineConverter>& kept)
{
    CLI::App app{"Converts hierarchical text outlines into linked HTML pages (frameset, tree and content pages) "
                 "written beside each.",
                 "quillmere-convert"};
    CConvertSettings settings;
    settings.language = UserInterfaceLanguage();
    ExportOptions& options = settings.options;
    bool noTags = false;
    bool allowSelfLinks = false;
    std::string styleSheet;
    bool noStyleSheet = false;
    std::string encoding = "auto";
    std::string layout = "frameset";
    std::string links = "all";
    bool watch = false;
    std::string jobsText;
    std::string threadsText;
    std::vector<std::string> files;
    std::size_t jobs = 0;
    std::size_t threads = 0;
    app.add_option("--split-level", options.splitLevel,
                   "Heading levels below the root that begin a page of their own (0: one content page)")
        ->check(CLI::Validator(CheckSplitLevel, "0 to 3"));
    app.add_flag("--number", options.numberItems, "Number the headings");
    app.add_flag("--no-tags", noTags, "Escape HTML tags in the body instead of passing them through");
    app.add_flag("--allow-self-links", allowSelfLinks, "Link a heading's mentions in its own body to itself");
    auto* styleOption =
        app.add_option("--stylesheet", styleSheet, "Style sheet file name (default: the root heading + .css)");
    app.add_flag("--no-stylesheet", noStyleSheet, "Write no style sheet link");
    const std::map<std::string, EncodingMode> encodings{
        {"auto", EncodingMode::Auto}, {"utf-8", EncodingMode::Utf8}, {"cp932", EncodingMode::Cp932}};
    app.add_option("--encoding", encoding, "Code page of the outline: auto, utf-8 or cp932")
        ->check(CLI::IsMember({"auto", "utf-8", "cp932"}));
    app.add_option("--layout", layout,
                   "frameset: a frameset page with the tree and content frames (default); modern: content pages "
                   "that each show the tree in a sidebar, for deep links, phones and print")
        ->check(CLI::IsMember({"frameset", "modern"}));
    app.add_option("--lang", options.language,
                   "Language of the modern layout's pages, such as ja or en-GB (default: ja when the text holds kana "
                   "or kanji, else en)")
        ->check([](const std::string& tag) {
            return IsLanguageTag(tag) ? std::string() : "not a language tag such as ja or en-GB: " + tag;
        });
    app.add_flag("--write-stylesheet", options.writeStyleSheet,
                 "Write the linked style sheet from the default style when no file of that name exists yet");
    const std::map<std::string, LinkRule> rules{
        {"all", LinkRule::All}, {"smart", LinkRule::Smart}, {"none", LinkRule::None}};
    app.add_option("--links", links,
                   "Which mentions of headings become links: all (every one), smart (the ones a reader can trust) "
                   "or none")
        ->check(CLI::IsMember({"all", "smart", "none"}));
    app.add_option("--link-report", settings.linkReport,
                   "Write every link, and every mention the smart rule dropped, to this tab-separated file");
    app.add_flag("--watch", watch, "Export FILE, then again each time it is saved, until Ctrl+C");
    auto* jobsOption =
        app.add_option("-j,--jobs", jobsText, "Outlines converted at the same time (default: the number of threads)")
            ->type_name("UINT");
    auto* threadsOption =
        app.add_option("--threads", threadsText,
                       "Threads the conversions share (default: QUILLMERE_THREADS, else the cores the process may use)")
            ->type_name("UINT");
    app.add_option("FILE", files, "The outline text files")->required();
    app.set_version_flag("--version", std::string("quillmere-convert ") + QUILLMERE_VERSION);

    try {
        app.parse(argc, argv);
        // -j not given: as many outlines at once as the pool has threads.
        if (jobsOption->count() > 0) jobs = ParseCount("--jobs", jobsText);
        if (threadsOption->count() > 0) threads = ParseCount("--threads", threadsText);
        if (watch && files.size() != 1) throw CLI::ValidationError("--watch takes exactly one FILE");
        if (!settings.linkReport.empty() && files.size() != 1)
            throw CLI::ValidationError("--link-report takes exactly one FILE");
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::RequiredError& e) {
        // Run without arguments, the command says what is missing and where to read how it is called.
        std::cerr << "quillmere-convert: " << e.what() << "; see quillmere-convert --help\n";
        return kUsage;
    } catch (const CLI::Error& e) {
        std::cerr << "quillmere-convert: " << Printable(e.what()) << "\n";
        return kUsage;
    }
    std::string reason;
    const std::optional<std::size_t> poolThreads = PoolThreads(threads, reason);
    if (!poolThreads) {
        std::cerr << "quillmere-convert: " << Printable(reason) << "\n";
        return kUsage;
    }
    pool = std::make_unique<CWorkPool>(*poolThreads);

    options.layout = layout == "modern" ? Layout::Modern : Layout::Frameset;
    options.allowTags = !noTags;
    options.noSelfLinks = !allowSelfLinks;
    options.useStyleSheet = !noStyleSheet;
    options.links = rules.at(links);
    if (styleOption->count() > 0) options.styleSheet = styleSheet;
    settings.encoding = encodings.at(encoding);
    std::unique_ptr<COutlineConverter>* const keep = !watch && files.size() == 1 ? &kept : nullptr;
    CWorkPool& runPool = *pool;
    const auto convert = [&settings, &runPool, keep](const std::string& file) {
        return ConvertOutline(file, settings, runPool, keep);
    };
    if (watch) return RunWatch(files.front(), convert, std::cout, std::cerr);
    return RunBatch(files, jobs > 0 ? jobs : runPool.Threads(), runPool, convert, std::cout, std::cerr);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> arguments = CommandLineArguments(argc, argv);
    std::vector<char*> argumentPointers;
    for (std::string& argument : arguments) argumentPointers.push_back(argument.data());
    // A file-size limit then fails the write, reported like any write error, instead of killing the run.
    IgnoreFileSizeLimitSignal();
    // The converter of a single outline outlives Run, and std::exit ends the process without destroying it: its
    // items go back to the system with the process instead of being freed one by one. The output is flushed by
    // then, and std::exit flushes the streams again. The pool's threads are ended first: the converter does no more
    // work on them.
    std::unique_ptr<CWorkPool> pool;
    std::unique_ptr<COutlineConverter> kept;
    int status = kOk;
    {
        const CConsoleText console;
        try {
            status = Run(static_cast<int>(argumentPointers.size()), argumentPointers.data(), pool, kept);
        } catch (const std::bad_alloc&) {
            // Load and Export report their own; this is memory running out anywhere else.
            std::cerr << "quillmere-convert: " << kOutOfMemory << "\n";
            status = kFileError;
        }
        pool.reset();
    }
    std::exit(status);
}
