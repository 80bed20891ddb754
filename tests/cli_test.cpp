// quillmere-convert as a user runs it: real files in a fresh directory.

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace fsys = std::filesystem;

namespace {

struct Result {
    int exitCode;
    std::string out;
    std::string err;
};

class CliTest : public ::testing::Test {
protected:
    static std::string Read(const fsys::path& path) { return ReadFile(path); }
    void Write(const std::string& name, const std::string& bytes) { WriteFile(dir / name, bytes); }
    // Runs the converter in dir with the arguments, which the tests write without shell metacharacters.
    Result Run(const std::string& args)
    {
        const std::string command = "cd '" + dir.string() + "' && '" QUILLMERE_CONVERT "' " + args +
                                    " >'" + (dir / ".out").string() + "' 2>'" + (dir / ".err").string() + "'";
        const int status = std::system(command.c_str());
        Result r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(dir / ".out"), Read(dir / ".err")};
        fsys::remove(dir / ".out");
        fsys::remove(dir / ".err");
        return r;
    }
    TempDir temp;
    const fsys::path& dir = temp.path;
};

TEST_F(CliTest, ConvertsTheExampleAndPrintsTheFramesetPath)
{
    fsys::copy_file(fsys::path(QUILLMERE_EXAMPLES) / "guide.txt", dir / "guide.txt");
    const Result r = Run("guide.txt");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, (dir / "Guideindex.html").string() + "\n") << "a relative FILE is made absolute";
    EXPECT_TRUE(r.err.empty());
    for (const char* page : {"Guideindex.html", "Guidetree.html", "Guidecontent1.html", "Guidecontent3.html"})
        EXPECT_TRUE(fsys::exists(dir / page)) << page;
    const std::string content = Read(dir / "Guidecontent1.html");
    EXPECT_NE(content.find("href=\"Guide.css\""), std::string::npos) << "default style sheet name";
    EXPECT_NE(Read(dir / "Guidecontent3.html").find("<b>tags</b>"), std::string::npos) << "tags pass by default";
}

TEST_F(CliTest, DefaultsAreTheExportOptionsDefaults)
{
    // Without options the command writes exactly the pages of an export with the default options and the style
    // sheet named after the title.
    const std::string guide = ".Guide\nWelcome <b>here</b>.\n..Setup\nRead Usage first.\n..Usage\n...Options\n"
                              "Back to Usage, see Setup.\n";
    Write("guide.txt", guide);
    ASSERT_EQ(Run("guide.txt").exitCode, 0);

    MemoryFileSystem fs;
    fs.files["/d/guide.txt"] = guide;
    COutline outline;
    ASSERT_TRUE(LoadOutline(fs, "/d/guide.txt", EncodingMode::Auto, outline).Loaded());
    ExportOptions options;
    options.styleSheet = "Guide.css";
    ASSERT_TRUE(ExportOutline(outline, fs, options).completed);
    std::size_t pages = 0;
    for (const auto& [path, bytes] : fs.files) {
        if (path == "/d/guide.txt") continue;
        const std::string name = fsys::path(path).filename().string();
        EXPECT_EQ(Read(dir / name), bytes) << name;
        ++pages;
    }
    EXPECT_EQ(pages, 5U) << "the frameset, the tree and three content pages";
}

TEST_F(CliTest, OptionsReachTheConverter)
{
    Write("o.txt", ".Doc\nSee Doc and <i>x</i>.\n..Part\nPart one.\n");
    struct Case {
        std::string args;
        std::vector<std::string> contains; // in Doccontent.html or Doccontent1.html
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"--split-level 0 o.txt", {"<link rel=\"stylesheet\" type=\"text/css\" href=\"Doc.css\">", "<i>x</i>",
                                   "See Doc and", "<h2>Part</h2>"}, {"<a href=\"#000000\">"}},
        {"--allow-self-links --split-level 0 o.txt", {"See <a href=\"#000000\">Doc</a>"}, {}},
        {"--no-tags --number --split-level 0 o.txt", {"&lt;i&gt;x&lt;/i&gt;", "<h2>1 Part</h2>"}, {}},
        {"--stylesheet my.css --no-stylesheet --split-level 0 o.txt", {}, {"stylesheet"}},
        {"--stylesheet my.css o.txt", {"href=\"my.css\""}, {"<h2>Part</h2>"}},
    };
    for (const Case& c : cases) {
        for (const auto& entry : fsys::directory_iterator(dir)) {
            if (entry.path().extension() == ".html") fsys::remove(entry.path());
        }
        const Result r = Run(c.args);
        ASSERT_EQ(r.exitCode, 0) << c.args << ": " << r.err;
        const fsys::path page = dir / (fsys::exists(dir / "Doccontent.html") ? "Doccontent.html" : "Doccontent1.html");
        const std::string text = Read(page);
        for (const std::string& s : c.contains) EXPECT_NE(text.find(s), std::string::npos) << c.args << ": " << s;
        for (const std::string& s : c.absent) EXPECT_EQ(text.find(s), std::string::npos) << c.args << ": " << s;
    }
}

TEST_F(CliTest, StyleSheetNameIsConvertedIntoTheOutlinesCodePage)
{
    Write("sj.txt", ".\x95\xB6\x8F\x91\nbody\n"); // "文書" in CP932
    const Result r = Run("--split-level 0 --stylesheet \xE3\x82\xBD\xF0\x9F\x98\x80.css sj.txt");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, (dir / "\xE6\x96\x87\xE6\x9B\xB8index.html").string() + "\n");
    const std::string page = Read(dir / "\xE6\x96\x87\xE6\x9B\xB8" "content.html");
    EXPECT_NE(page.find("href=\"\x83\x5C_.css\""), std::string::npos) << "ソ in CP932, the emoji replaced";
    EXPECT_NE(page.find("<h1>\x95\xB6\x8F\x91</h1>"), std::string::npos);
}

TEST_F(CliTest, ForcedEncodingAppliesItsRules)
{
    // Valid UTF-8 read as CP932: "覚" is E8 A6 9A, whose bytes E8 A6 form one CP932 character.
    Write("u.txt", ".\xE8\xA6\x9A\nbody\n");
    const Result r = Run("--encoding cp932 --split-level 0 u.txt");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, (dir / "\xE9\x9A\x95_index.html").string() + "\n");
}

TEST_F(CliTest, NotAnOutline)
{
    Write("plain.txt", "no heading here\n");
    for (const std::string file : {"plain.txt", "missing.txt"}) {
        const Result r = Run(file);
        EXPECT_EQ(r.exitCode, 1) << file;
        EXPECT_EQ(r.err, file + ": 階層付ファイルとして認識出来ませんでした。\n");
        EXPECT_TRUE(r.out.empty());
    }
}

TEST_F(CliTest, FilesThatCannotBeReadOrWrittenExitThree)
{
    fsys::create_directory(dir / "folder.txt");
    Result r = Run("folder.txt");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, (dir / "folder.txt").string() + ": Is a directory\n");

    Write("g.txt", ".G\nbody\n");
    fsys::create_directory(dir / "Gtree.html");
    r = Run("--split-level 0 g.txt");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, (dir / "Gtree.html").string() + ": Is a directory\n");
    EXPECT_EQ(r.out, (dir / "Gindex.html").string() + "\n") << "the frameset page was written";
}

// A full disk and a read-only directory, each a small file system mounted in a namespace of the test's own.
TEST_F(CliTest, FullDiskAndReadOnlyDirectory)
{
    if (std::system("unshare -rm true >/dev/null 2>&1") != 0) GTEST_SKIP() << "no user and mount namespaces here";
    Write("g.txt", ".G\n" + std::string(40000, 'x') + "\n");
    const fsys::path disk = dir / "disk";
    fsys::create_directory(disk);
    const std::string mount = "mount -t tmpfs -o size=64k tmpfs '" + disk.string() + "' && cp '" +
                              (dir / "g.txt").string() + "' '" + disk.string() + "/' && ";
    const std::string convert = "'" QUILLMERE_CONVERT "' --split-level 0 '" + disk.string() + "/g.txt'";
    const std::string listing = "; echo exit \\$?; ls -a '" + disk.string() + "'";
    struct Case {
        std::string remount;
        std::vector<std::string> failed;
        std::string reason;
        std::string left;
    };
    const Case cases[] = {
        // The write error ends the export: no tree page, and nothing half-written is left.
        {"", {"Gcontent.html"}, "No space left on device", ".\n..\nGindex.html\ng.txt\n"},
        {"mount -o remount,ro '" + disk.string() + "' && ", {"Gindex.html", "Gcontent.html", "Gtree.html"},
         "Read-only file system", ".\n..\ng.txt\n"},
    };
    for (const Case& c : cases) {
        const std::string script = mount + c.remount + convert + " 2>'" + (dir / "err").string() + "'" + listing;
        const Result r = Run("--version >/dev/null; unshare -rm sh -c \"" + script + "\"");
        std::string expected;
        for (const std::string& page : c.failed) expected += (disk / page).string() + ": " + c.reason + "\n";
        EXPECT_EQ(Read(dir / "err"), expected);
        EXPECT_NE(r.out.find("exit 3\n" + c.left), std::string::npos) << r.out << r.err;
    }
}

TEST_F(CliTest, UsageErrors)
{
    Write("a.txt", ".A\n");
    Write("b.txt", ".B\n");
    for (const std::string args : {"--bogus a.txt", "--split-level 5 a.txt", "a.txt b.txt", "", "--encoding latin1 a.txt"}) {
        const Result r = Run(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
        EXPECT_EQ(r.err.rfind("quillmere-convert: ", 0), 0U) << r.err;
    }
    EXPECT_FALSE(fsys::exists(dir / "Aindex.html"));
}

TEST_F(CliTest, HelpAndVersion)
{
    Result r = Run("--help");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.out.find("--split-level"), std::string::npos);
    r = Run("--version");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "quillmere-convert 1.0.0.1\n");
}

} // namespace
