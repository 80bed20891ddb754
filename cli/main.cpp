// quillmere-convert: loads one outline file and exports it into the file's directory, as the dialog's Load and
// Export do, with the dialog's options and defaults.

#include "convert/outline_converter.h"
#include "outline/encoding.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <new>
#include <string>
#include <string_view>

namespace {

constexpr const char* kNotRecognised = "階層付ファイルとして認識出来ませんでした。";

enum ExitCode { kOk = 0, kNotAnOutline = 1, kUsage = 2, kFileError = 3 };

void PrintFailures(const std::vector<CFileFailure>& failures)
{
    for (const CFileFailure& f : failures) std::cerr << f.path << ": " << f.reason << "\n";
}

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

int Run(int argc, char** argv)
{
    CLI::App app{"Converts a hierarchical text outline into linked HTML pages (frameset, tree and content pages) "
                 "written beside it.",
                 "quillmere-convert"};
    ExportOptions options;
    bool noTags = false;
    bool allowSelfLinks = false;
    std::string styleSheet;
    bool noStyleSheet = false;
    std::string encoding = "auto";
    std::string layout = "frameset";
    std::string file;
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
    app.add_option("FILE", file, "The outline text file")->required();
    app.set_version_flag("--version", std::string("quillmere-convert ") + QUILLMERE_VERSION);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "quillmere-convert: " << e.what() << "\n";
        return kUsage;
    }

    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    const std::string path = ec ? file : absolute.string();

    COutlineConverter converter;
    const LoadResult loaded = converter.Load(CString(path), encodings.at(encoding));
    if (loaded.status == LoadResult::Status::ReadError) {
        PrintFailures({*loaded.failure});
        return kFileError;
    }
    if (!loaded.Loaded()) {
        // A file that could not be opened is not recognised either; the system says why.
        std::cerr << file << ": " << kNotRecognised;
        if (loaded.failure) std::cerr << "(" << loaded.failure->reason << ")";
        std::cerr << "\n";
        return kNotAnOutline;
    }

    const COutline& outline = converter.Outline();
    options.layout = layout == "modern" ? Layout::Modern : Layout::Frameset;
    options.allowTags = !noTags;
    options.noSelfLinks = !allowSelfLinks;
    options.useStyleSheet = !noStyleSheet;
    options.styleSheet = styleOption->count() > 0 ? CString(Utf8ToCodePage(outline.m_codePage, styleSheet))
                                                  : outline.m_strBaseName + ".css";
    const ExportResult result = converter.Export(options);

    int exitCode = kOk;
    if (result.indexWritten) {
        std::cout << result.indexPath << "\n";
        if (std::fflush(stdout) != 0 || !std::cout) {
            std::cerr << "quillmere-convert: standard output: " << std::strerror(errno) << "\n";
            exitCode = kFileError;
        }
    }
    if (!result.failures.empty()) {
        PrintFailures(result.failures);
        exitCode = kFileError;
    }
    return exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    // A file-size limit then fails the write with EFBIG, reported like any write error, instead of killing the run.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        // Load and Export report their own; this is memory running out anywhere else.
        std::cerr << "quillmere-convert: " << kOutOfMemory << "\n";
        return kFileError;
    }
}
