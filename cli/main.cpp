// quillmere-convert: loads one outline file and exports it into the file's directory, as the dialog's Load and
// Export do, with the dialog's options and defaults.

#include "outline/encoding.h"
#include "outline/outline_converter.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

namespace {

constexpr const char* kNotRecognised = "階層付ファイルとして認識出来ませんでした。";

enum ExitCode { kOk = 0, kNotAnOutline = 1, kUsage = 2, kFileError = 3 };

void PrintFailures(const COutlineConverter& converter)
{
    for (const CFileFailure& f : converter.m_failures) std::cerr << f.path << ": " << f.reason << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    // A file-size limit then fails the write with EFBIG, reported like any write error, instead of killing the run.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App app{"Converts a hierarchical text outline into linked HTML pages (frameset, tree and content pages) "
                 "written beside it.",
                 "quillmere-convert"};
    int splitLevel = 1;
    bool number = false;
    bool noTags = false;
    bool allowSelfLinks = false;
    std::string styleSheet;
    bool noStyleSheet = false;
    std::string encoding = "auto";
    std::string file;
    app.add_option("--split-level", splitLevel, "Heading levels below the root that begin a page of their own "
                                                "(0: one content page)")
        ->check(CLI::Range(0, 3));
    app.add_flag("--number", number, "Number the headings");
    app.add_flag("--no-tags", noTags, "Escape HTML tags in the body instead of passing them through");
    app.add_flag("--allow-self-links", allowSelfLinks, "Link a heading's mentions in its own body to itself");
    auto* styleOption =
        app.add_option("--stylesheet", styleSheet, "Style sheet file name (default: the root heading + .css)");
    app.add_flag("--no-stylesheet", noStyleSheet, "Write no style sheet link");
    const std::map<std::string, EncodingMode> encodings{
        {"auto", EncodingMode::Auto}, {"utf-8", EncodingMode::Utf8}, {"cp932", EncodingMode::Cp932}};
    app.add_option("--encoding", encoding, "Code page of the outline: auto, utf-8 or cp932")
        ->check(CLI::IsMember({"auto", "utf-8", "cp932"}));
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
    converter.m_encodingMode = encodings.at(encoding);
    converter.Load(CString(path));
    if (!converter.m_failures.empty()) {
        PrintFailures(converter);
        return kFileError;
    }
    if (converter.m_items.empty()) {
        std::cerr << file << ": " << kNotRecognised << "\n";
        return kNotAnOutline;
    }

    converter.m_bUseStyleSheet = !noStyleSheet;
    converter.m_bNoSelfLinks = !allowSelfLinks;
    converter.m_strStyleSheet = styleOption->count() > 0 ? CString(Utf8ToCodePage(converter.m_codePage, styleSheet))
                                                         : converter.m_strBaseName + ".css";
    converter.m_nSplitLevel = splitLevel;
    converter.m_bNumberItems = number;
    converter.m_bAllowTags = !noTags;
    converter.Export();

    if (converter.m_bIndexWritten) std::cout << converter.PagePath(converter.m_strIndexFile) << "\n";
    if (!converter.m_failures.empty()) {
        PrintFailures(converter);
        return kFileError;
    }
    return kOk;
}
