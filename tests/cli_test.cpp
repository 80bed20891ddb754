// quillmere-convert as a user runs it: real files in a fresh directory.

#include "tests/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sys/stat.h>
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
    // Runs the converter in dir with the arguments, which the tests write without shell metacharacters, after the
    // shell commands of prefix (a limit, a command that runs it); standard output goes to stdoutPath when given. The
    // messages are in Japanese unless prefix chooses another locale.
    Result Run(const std::string& args, const std::string& prefix = "", const std::string& stdoutPath = "")
    {
        const std::string out = stdoutPath.empty() ? (dir / ".out").string() : stdoutPath;
        const std::string command = "cd '" + dir.string() + "' && export LC_ALL=ja_JP.UTF-8 && " + prefix +
                                    "'" QUILLMERE_CONVERT "' " + args +
                                    " >'" + out + "' 2>'" + (dir / ".err").string() + "'";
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

    CWorkPool pool(kTestThreads);
    MemoryFileSystem fs;
    fs.files["/d/guide.txt"] = guide;
    COutline outline;
    ASSERT_TRUE(LoadOutline(fs, pool, "/d/guide.txt", EncodingMode::Auto, outline).Loaded());
    ExportOptions options;
    options.styleSheet = "Guide.css";
    ASSERT_TRUE(ExportOutline(outline, fs, pool, options).result.completed);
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

TEST_F(CliTest, ModernLayoutWritesItsSiteAndPrintsTheStartPage)
{
    fsys::copy_file(fsys::path(QUILLMERE_EXAMPLES) / "notes-ja.txt", dir / "notes-ja.txt");
    const std::string title = "覚え書き";
    const Result r = Run("--layout modern notes-ja.txt");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, (dir / (title + "index.html")).string() + "\n");
    for (const char* file : {"index.html", "tree.html", "tree.js", "site.css", "content1.html", "content4.html"})
        EXPECT_TRUE(fsys::exists(dir / (title + file))) << file;
    EXPECT_NE(Read(dir / (title + "content1.html")).find("<html lang=\"ja\">"), std::string::npos);
    EXPECT_NE(Read(dir / (title + "index.html")).find("data-qm-start"), std::string::npos);

    ASSERT_EQ(Run("--layout modern --lang en-GB notes-ja.txt").exitCode, 0);
    EXPECT_NE(Read(dir / (title + "content1.html")).find("<html lang=\"en-GB\">"), std::string::npos);

    // Back to the frameset layout, the pages under the shared names are frameset pages again.
    ASSERT_EQ(Run("--layout frameset notes-ja.txt").exitCode, 0);
    EXPECT_NE(Read(dir / (title + "index.html")).find("<frameset cols=30%,*>"), std::string::npos);
}

TEST_F(CliTest, WriteStyleSheetNeverTouchesAnExistingOne)
{
    Write("o.txt", ".Doc\nText.\n");
    ASSERT_EQ(Run("--write-stylesheet o.txt").exitCode, 0);
    const std::string written = Read(dir / "Doc.css");
    EXPECT_NE(written.find("prefers-color-scheme: dark"), std::string::npos);
    EXPECT_FALSE(fsys::exists(dir / "Docsite.css")) << "the frameset layout has no default sheet of its own";
    Write("Doc.css", "body { color: red }\n");
    fsys::permissions(dir / "Doc.css", fsys::perms::owner_read, fsys::perm_options::replace);
    const Result r = Run("--write-stylesheet o.txt");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Read(dir / "Doc.css"), "body { color: red }\n");
    EXPECT_EQ(fsys::status(dir / "Doc.css").permissions(), fsys::perms::owner_read);
}

// The messages are in the language of the user's locale: the first of LC_ALL, LC_MESSAGES and LANG that is set.
TEST_F(CliTest, MessagesInTheUsersLanguage)
{
    Write("plain.txt", "no heading here\n");
    const std::string japanese =
        "plain.txt: 階層付ファイルとして認識出来ませんでした。(ドットで始まる行がありません)\n";
    const std::string english = "plain.txt: not recognised as a hierarchical text file (no line begins with a dot)\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", japanese},
        {"LC_ALL=ja_JP.eucJP ", japanese},
        {"LC_ALL=ja ", japanese},
        {"LC_ALL=en_US.UTF-8 ", english},
        {"LC_ALL=C ", english},
        {"LC_ALL=de_DE.UTF-8 ", english},
        {"LC_ALL=jam_JM.UTF-8 ", english},
        {"LC_ALL= LC_MESSAGES=en_GB.UTF-8 LANG=ja_JP.UTF-8 ", english},
        {"LC_ALL= LC_MESSAGES= LANG=ja_JP.UTF-8 ", japanese},
        {"unset LC_ALL LC_MESSAGES LANG; ", english},
    };
    for (const auto& [prefix, message] : cases) {
        const Result r = Run("plain.txt", prefix);
        EXPECT_EQ(r.exitCode, 1) << prefix;
        EXPECT_EQ(r.err, message) << prefix;
    }
}

TEST_F(CliTest, NotAnOutline)
{
    Write("plain.txt", "no heading here\n");
    const std::pair<std::string, std::string> cases[] = {
        {"plain.txt", "(ドットで始まる行がありません)"},
        {"missing.txt", "(No such file or directory)"},
        {"dir/none.txt", "(No such file or directory)"},
    };
    for (const auto& [file, reason] : cases) {
        const Result r = Run(file);
        EXPECT_EQ(r.exitCode, 1) << file;
        EXPECT_EQ(r.err, file + ": 階層付ファイルとして認識出来ませんでした。" + reason + "\n");
        EXPECT_TRUE(r.out.empty());
    }
}

TEST_F(CliTest, FileNameBeginningWithADashAfterTheEndOfOptions)
{
    Write("-notes.txt", ".N\nbody\n");
    const Result r = Run("-- -notes.txt");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, (dir / "Nindex.html").string() + "\n");
}

// Control characters of a title reach the terminal escaped; a path too long to be a file name is listed shortened.
TEST_F(CliTest, PrintedPathsShowControlCharactersAndLongPathsShortened)
{
    Write("bell.txt", ".Bell\x07\x1b[2J\xC2\x9B\nbody\n");
    Result r = Run("bell.txt -j 99999999999999999999");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, (dir / "Bell").string() + "\\x07\\x1b[2J\\xc2\\x9bindex.html\n");
    EXPECT_TRUE(fsys::exists(dir / "Bell\x07\x1b[2J\xC2\x9Bindex.html"));

    const std::string title = "\x1b]0;" + std::string(600, 'x');
    Write("long.txt", "." + title + "\nbody\n");
    r = Run("long.txt");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_TRUE(r.out.empty());
    const std::string begin = dir.string() + "/\\x1b]0;";
    std::size_t lines = 0;
    for (std::size_t at = 0, end; (end = r.err.find('\n', at)) != std::string::npos; at = end + 1, ++lines) {
        const std::string line = r.err.substr(at, end - at);
        EXPECT_EQ(line.rfind(begin, 0), 0U) << line;
        EXPECT_NE(line.find("x...x"), std::string::npos) << line;
        EXPECT_NE(line.find("html: File name too long"), std::string::npos) << line;
        EXPECT_LT(line.size(), 300U) << line;
    }
    EXPECT_EQ(lines, 3U) << r.err;
}

TEST_F(CliTest, PrintedPathThatCannotBeWrittenExitsThree)
{
    Write("g.txt", ".G\nbody\n");
    const Result r = Run("g.txt", "", "/dev/full");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, "quillmere-convert: standard output: No space left on device\n");
    EXPECT_TRUE(fsys::exists(dir / "Gtree.html")) << "the pages are written all the same";
}

TEST_F(CliTest, RunningOutOfMemoryIsReported)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers cannot run under a limit of address space";
#endif
    // One line of 300 MB of NUL bytes, which takes no room on disk, read with 100 MB of address space.
    Write("big.txt", "");
    fsys::resize_file(dir / "big.txt", 300U << 20);
    const Result r = Run("big.txt", "ulimit -v 100000 && ");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, (dir / "big.txt").string() + ": out of memory\n");
}

TEST_F(CliTest, FilesThatCannotBeReadOrWrittenExitThree)
{
    fsys::create_directory(dir / "folder.txt");
    ASSERT_EQ(mkfifo((dir / "fifo.txt").c_str(), 0600), 0);
    Result r;
    for (const std::string input : {"folder.txt", "fifo.txt", "/dev/zero"}) {
        r = Run(input, "timeout 20 ");
        EXPECT_EQ(r.exitCode, 3) << input;
        EXPECT_EQ(r.err, fsys::absolute(dir / input).string() + ": not a regular file\n");
    }

    Write("g.txt", ".G\nbody\n");
    fsys::create_directory(dir / "Gtree.html");
    r = Run("--split-level 0 g.txt");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, (dir / "Gtree.html").string() + ": Is a directory\n");
    EXPECT_EQ(r.out, (dir / "Gindex.html").string() + "\n") << "the frameset page was written";
}

TEST_F(CliTest, FileSizeLimitIsAWriteError)
{
    Write("g.txt", ".G\n" + std::string(4000, 'x') + "\n");
    const Result r = Run("--split-level 0 g.txt", "ulimit -f 2 && "); // 1 KiB: the content page does not fit
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, (dir / "Gcontent.html").string() + ": File too large\n");
    std::vector<std::string> names;
    for (const auto& entry : fsys::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Gindex.html", "g.txt"})) << "no temporary file, no half page";
}

// A page in the middle that does not fit ends the export there: the pages before it are whole, none after it is
// written, and no unnamed page left over takes a name.
TEST_F(CliTest, FileSizeLimitInTheMiddleEndsTheExportThere)
{
    Write("g.txt", ".G\n..A\na\n..B\n" + std::string(4000, 'x') + "\n..C\nc\n..D\nd\n");
    const Result r = Run("--split-level 1 g.txt", "ulimit -f 2 && ");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, (dir / "Gcontent3.html").string() + ": File too large\n");
    std::vector<std::string> names;
    for (const auto& entry : fsys::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Gcontent1.html", "Gcontent2.html", "Gindex.html", "g.txt"}));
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
    const std::pair<std::string, std::string> cases[] = {
        {"--bogus a.txt", ""},
        {"--split-level 5 a.txt", "--split-level: 5 is not a split level from 0 to 3"},
        {"--split-level two a.txt", "--split-level: two is not a number"},
        {"--split-level 1.5 a.txt", "--split-level: 1.5 is not a number"},
        {"", "FILE is required; see quillmere-convert --help"},
        {"--encoding latin1 a.txt", ""},
        {"--watch a.txt b.txt", "--watch takes exactly one FILE"},
        {"--link-report r.tsv a.txt b.txt", "--link-report takes exactly one FILE"},
        {"--links some a.txt", ""},
        {"-j 0 a.txt", "--jobs must be 1 or more"},
        {"--jobs=-3 a.txt", "--jobs must be 1 or more"},
        {"-j many a.txt", "--jobs must be a number, 1 or more: many"},
        {"--threads 0 a.txt", "--threads must be 1 or more"},
        {"--threads 2x a.txt", "--threads must be a number, 1 or more: 2x"},
        {"--lang \"$(printf 'ja\\033JP')\" a.txt", "--lang: not a language tag such as ja or en-GB: ja\\x1bJP"},
        {"--layout grid a.txt", ""},
        {"--lang ja_JP a.txt", "--lang: not a language tag such as ja or en-GB: ja_JP"},
        {"--lang '' a.txt", ""},
    };
    for (const auto& [args, says] : cases) {
        const Result r = Run(args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
        EXPECT_EQ(r.err.rfind("quillmere-convert: ", 0), 0U) << r.err;
        if (!says.empty()) {
            EXPECT_EQ(r.err, "quillmere-convert: " + says + "\n");
        }
    }
    const Result r = Run("a.txt", "QUILLMERE_THREADS=all ");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "quillmere-convert: QUILLMERE_THREADS must be a whole number of 1 or more, not \"all\"\n");
    EXPECT_FALSE(fsys::exists(dir / "Aindex.html"));
    EXPECT_FALSE(fsys::exists(dir / "r.tsv"));
}

TEST_F(CliTest, ManyOutlinesPrintInArgumentOrderAndExitWithTheWorstStatus)
{
    Write("a.txt", ".A\nalpha\n");
    Write("c.txt", ".C\ngamma\n");
    fsys::create_directory(dir / "folder.txt");
    const std::string notAnOutline = ": 階層付ファイルとして認識出来ませんでした。(No such file or directory)\n";
    struct Case {
        std::string args;
        std::string out;
        std::string err;
        int exitCode;
    };
    const Case cases[] = {
        {"-j 3 a.txt missing.txt c.txt", "Aindex.html Cindex.html", "missing.txt" + notAnOutline, 1},
        {"-j 1 a.txt missing.txt c.txt", "Aindex.html Cindex.html", "missing.txt" + notAnOutline, 1},
        // More outlines at a time than the pool has threads: they share them, and the command's thread converts
        // what no other thread has begun.
        {"-j 3 --threads 1 a.txt missing.txt c.txt", "Aindex.html Cindex.html", "missing.txt" + notAnOutline, 1},
        {"-j 3 --threads 2 a.txt missing.txt c.txt", "Aindex.html Cindex.html", "missing.txt" + notAnOutline, 1},
        {"missing.txt folder.txt c.txt", "Cindex.html",
         "missing.txt" + notAnOutline + (dir / "folder.txt").string() + ": not a regular file\n", 3},
    };
    for (const Case& c : cases) {
        fsys::remove(dir / "Aindex.html");
        fsys::remove(dir / "Cindex.html");
        const Result r = Run(c.args);
        std::string out;
        for (std::size_t from = 0; from < c.out.size();) {
            const std::size_t space = std::min(c.out.find(' ', from), c.out.size());
            out += (dir / c.out.substr(from, space - from)).string() + "\n";
            from = space + 1;
        }
        EXPECT_EQ(r.out, out) << c.args;
        EXPECT_EQ(r.err, c.err) << c.args;
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
        EXPECT_NE(Read(dir / "Ccontent1.html").find("gamma"), std::string::npos) << c.args;
    }
}

TEST_F(CliTest, LinkRules)
{
    Write("m.txt", ".Man\nSee the Options of passwd.\n..pass\n..Options\nUse pass and -l.\n...-l\nLock.\n");
    struct Case {
        std::string args;
        std::vector<std::string> links; // in Mancontent.html, each with the three bytes after it
    };
    const std::vector<std::string> all = {">Options</a> of", ">pass</a>wd.", ">pass</a> an", ">-l</a>.<b"};
    const Case cases[] = {
        {"", all},
        {"--links all", all},
        {"--links smart", {">Options</a> of", ">pass</a> an"}},
        {"--links none", {}},
    };
    for (const Case& c : cases) {
        const Result r = Run(c.args + " --split-level 0 m.txt");
        ASSERT_EQ(r.exitCode, 0) << c.args << ": " << r.err;
        const std::string page = Read(dir / "Mancontent.html");
        std::vector<std::string> links;
        for (std::size_t p = page.find("<a href"); p != std::string::npos; p = page.find("<a href", p + 1)) {
            const std::size_t text = page.find('>', p);
            links.push_back(page.substr(text, page.find("</a>", text) + 7 - text));
        }
        EXPECT_EQ(links, c.links) << c.args;
    }
}

TEST_F(CliTest, LinkReportFile)
{
    Write("m.txt", ".Man\nSee passwd and pass.\n..pass\n");
    Result r = Run("--links smart --link-report r.tsv --split-level 0 m.txt");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Read(dir / "r.tsv"),
              "source\tsource page\ttarget\ttarget page\ttext\tdropped by\tsource place\ttarget place\tsentence\n"
              "Man\tMancontent.html#000000\tpass\tMancontent.html#000002\tpass\t\tMan\tpass\tSee passwd and [[pass]].\n"
              "Man\tMancontent.html#000000\tpass\tMancontent.html#000002\tpass\tcut word\tMan\tpass\t\n");
    fsys::create_directory(dir / "report");
    r = Run("--link-report report m.txt");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, "report: Is a directory\n");
    EXPECT_EQ(r.out, (dir / "Manindex.html").string() + "\n") << "the pages are written all the same";
}

TEST_F(CliTest, CompletionsOfferEveryOption)
{
    const Result help = Run("--help");
    const std::string bash = Read(fsys::path(QUILLMERE_COMPLETIONS) / "quillmere-convert.bash");
    const std::string zsh = Read(fsys::path(QUILLMERE_COMPLETIONS) / "_quillmere-convert");
    std::set<std::string> options;
    for (std::size_t p = help.out.find("--"); p != std::string::npos; p = help.out.find("--", p + 2))
        options.insert(help.out.substr(p, help.out.find_first_of(" ,=\n", p) - p));
    EXPECT_TRUE(options.contains("--links") && options.contains("--jobs")) << help.out;
    for (const std::string& option : options) {
        EXPECT_NE(bash.find(option), std::string::npos) << option;
        EXPECT_NE(zsh.find(option), std::string::npos) << option;
    }
    // bash itself completes an option and the values of --links.
    const std::string complete = "bash -c 'source \"" QUILLMERE_COMPLETIONS "/quillmere-convert.bash\"; "
                                 "COMP_WORDS=(quillmere-convert --li); COMP_CWORD=1; _quillmere_convert; "
                                 "echo ${COMPREPLY[*]}; COMP_WORDS=(quillmere-convert --links s); COMP_CWORD=2; "
                                 "_quillmere_convert; echo ${COMPREPLY[*]}'";
    Result r = Run("--version >/dev/null; " + complete);
    EXPECT_EQ(r.out, "--links --link-report\nsmart\n") << r.err;
    // So does zsh, typed into as a user types.
    const std::pair<std::string, std::string> zshCases[] = {
        {"quillmere-convert --li", "--links        -- which mentions of headings become links"},
        {"quillmere-convert --links ", "smart  -- the mentions a reader can trust"},
    };
    for (const auto& [typed, shown] : zshCases) {
        r = Run("--version >/dev/null; zsh -f '" QUILLMERE_SOURCE "/tests/zsh_complete.zsh' '" QUILLMERE_COMPLETIONS
                "' '" + typed + "' '" + shown + "'");
        EXPECT_NE(r.out.find(shown), std::string::npos) << typed << ": " << r.out << r.err;
    }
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
