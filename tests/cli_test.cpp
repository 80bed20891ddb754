// quillmere-convert as a user runs it: real files in a fresh directory.

#include "tests/cli_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace quillmere {

namespace fsys = std::filesystem;

namespace {

// Runs the converter command on real files in the fixture's directory and checks what a caller
// sees: exit status, standard output, standard error and the written pages. A typical test puts an
// outline into dir, passes Run one string of arguments and reads the pages back with Read. For a
// converted outline the command prints the path of its start page to standard output; complaints
// go to standard error. Status 0 stands for success, 1 for a file that is no outline, and 3 for
// one that is not a regular file or a report that cannot be written. Relative names in the
// arguments mean files in dir.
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

// The same text goes through the command on disk and through ExportOutline in memory, and the
// pages are compared byte for byte, so a default changed on one side alone fails here.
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
    ASSERT_TRUE(LoadOutline(fs, pool, "/d/guide.txt", EncodingMode::Auto, outline).IsLoaded());
    ExportOptions options;
    // The command derives this name from the title Guide; the direct export is given it by hand so
    // that the link tags agree.
    options.styleSheet = "Guide.css";
    ASSERT_TRUE(ExportOutline(outline, fs, pool, options).result.completed);
    std::size_t pages = 0;
    for (const auto& [path, bytes] : fs.files) {
        // The memory file system holds the source beside the pages, and the source is no output to
        // compare.
        if (path == "/d/guide.txt") continue;
        const std::string name = fsys::path(path).filename().string();
        EXPECT_EQ(Read(dir / name), bytes) << name;
        ++pages;
    }
    // The text has four headings but three content pages: Options, at the third level, stays on
    // the page of Usage. The count also keeps the loop from passing on an export that wrote
    // nothing.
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
    // The title Doc occurs in its own text, so it stays plain until self-links are allowed. Of two
    // style sheet options the later one counts: --no-stylesheet after --stylesheet my.css leaves
    // no link tag at all.
    const Case cases[] = {
        {"--split-level 0 o.txt", {"<link rel=\"stylesheet\" type=\"text/css\" href=\"Doc.css\">", "<i>x</i>",
                                   "See Doc and", "<h2>Part</h2>"}, {"<a href=\"#000000\">"}},
        {"--allow-self-links --split-level 0 o.txt", {"See <a href=\"#000000\">Doc</a>"}, {}},
        {"--no-tags --number --split-level 0 o.txt", {"&lt;i&gt;x&lt;/i&gt;", "<h2>1 Part</h2>"}, {}},
        {"--stylesheet my.css --no-stylesheet --split-level 0 o.txt", {}, {"stylesheet"}},
        {"--stylesheet my.css o.txt", {"href=\"my.css\""}, {"<h2>Part</h2>"}},
    };
    for (const Case& c : cases) {
        // Cases differ in the pages they write, so those of the case before must go: a leftover
        // Doccontent.html would be read in place of the Doccontent1.html of the last case.
        for (const auto& entry : fsys::directory_iterator(dir)) {
            if (entry.path().extension() == ".html") fsys::remove(entry.path());
        }
        const Result r = Run(c.args);
        ASSERT_EQ(r.exitCode, 0) << c.args << ": " << r.err;
        // Split level 0 puts the whole outline on Doccontent.html; with the default level the
        // pages are numbered and the first is Doccontent1.html.
        const fsys::path page = dir / (fsys::exists(dir / "Doccontent.html") ? "Doccontent.html" : "Doccontent1.html");
        const std::string text = Read(page);
        for (const std::string& s : c.contains) EXPECT_NE(text.find(s), std::string::npos) << c.args << ": " << s;
        for (const std::string& s : c.absent) EXPECT_EQ(text.find(s), std::string::npos) << c.args << ": " << s;
    }
}

TEST_F(CliTest, StyleSheetNameIsConvertedIntoTheOutlinesCodePage)
{
    Write("sj.txt", ".\x95\xB6\x8F\x91\nbody\n"); // "文書" in CP932
    // Arguments are UTF-8: E3 82 BD is ソ and the four bytes from F0 are the emoji, which CP932
    // cannot express and which becomes a single underscore.
    const Result r = Run("--split-level 0 --stylesheet \xE3\x82\xBD\xF0\x9F\x98\x80.css sj.txt");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Paths are printed in UTF-8 although the outline and its pages are CP932, so the title's four
    // bytes come out as six.
    EXPECT_EQ(r.out, PathOf("\xE6\x96\x87\xE6\x9B\xB8index.html") + "\n");
    // The literal is split in two because the c of content is a hex digit and would otherwise be
    // read as part of the escape \xB8.
    const std::string page = Read(In("\xE6\x96\x87\xE6\x9B\xB8" "content.html"));
    EXPECT_NE(page.find("href=\"\x83\x5C_.css\""), std::string::npos) << "ソ in CP932, the emoji replaced";
    EXPECT_NE(page.find("<h1>\x95\xB6\x8F\x91</h1>"), std::string::npos);
}

TEST_F(CliTest, ForcedEncodingAppliesItsRules)
{
    // Valid UTF-8 read as CP932: "覚" is E8 A6 9A, whose bytes E8 A6 form one CP932 character.
    Write("u.txt", ".\xE8\xA6\x9A\nbody\n");
    const Result r = Run("--encoding cp932 --split-level 0 u.txt");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // E8 A6 taken as one CP932 character is E9 9A 95 in UTF-8. The 9A left over is a lead byte
    // followed by the line end, which makes no pair, and appears as an underscore in the file
    // name.
    EXPECT_EQ(r.out, PathOf("\xE9\x9A\x95_index.html") + "\n");
}

TEST_F(CliTest, ModernLayoutWritesItsSiteAndPrintsTheStartPage)
{
    fsys::copy_file(fsys::path(QUILLMERE_EXAMPLES) / "notes-ja.txt", dir / "notes-ja.txt");
    const std::string title = "覚え書き";
    const Result r = Run("--layout modern notes-ja.txt");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, PathOf(title + "index.html") + "\n");
    for (const char* file : {"index.html", "tree.html", "tree.js", "site.css", "content1.html", "content4.html"})
        EXPECT_TRUE(fsys::exists(In(title + file))) << file;
    EXPECT_NE(Read(In(title + "content1.html")).find("<html lang=\"ja\">"), std::string::npos);
    EXPECT_NE(Read(In(title + "index.html")).find("data-qm-start"), std::string::npos);

    // The first run found ja without being told; here --lang overrides it, and the second run
    // writes over the pages of the first.
    ASSERT_EQ(Run("--layout modern --lang en-GB notes-ja.txt").exitCode, 0);
    EXPECT_NE(Read(In(title + "content1.html")).find("<html lang=\"en-GB\">"), std::string::npos);

    // Back to the frameset layout, the pages under the shared names are frameset pages again.
    ASSERT_EQ(Run("--layout frameset notes-ja.txt").exitCode, 0);
    EXPECT_NE(Read(In(title + "index.html")).find("<frameset cols=30%,*>"), std::string::npos);
}

TEST_F(CliTest, FileNameBeginningWithADashAfterTheEndOfOptions)
{
    Write("-notes.txt", ".N\nbody\n");
    // Without the bare -- the leading dash would make the name look like an option.
    const Result r = Run("-- -notes.txt");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, (dir / "Nindex.html").string() + "\n");
}

// Whatever the number of outlines converted at a time, paths and messages must come out in
// argument order, and one bad argument must not keep the others from being converted.
TEST_F(CliTest, ManyOutlinesPrintInArgumentOrderAndExitWithTheWorstStatus)
{
    Write("a.txt", ".A\nalpha\n");
    Write("c.txt", ".C\ngamma\n");
    fsys::create_directory(dir / "folder.txt");
    const std::string notAnOutline = ": " + NotRecognised() + "(" + NoSuchFile() + ")\n";
    struct Case {
        std::string args;
        std::string out;
        std::string err;
        int exitCode;
    };
    // The status is the highest of the single ones: a missing file gives 1, a directory 3, and
    // both in one run give 3.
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
        // Turns the short list of names into the expected lines. For "Aindex.html Cindex.html" the
        // space is at 11, so the second name starts at 12; no further space is found, min turns
        // npos into the size 23, and from becomes 24, which ends the loop.
        for (std::size_t from = 0; from < c.out.size();) {
            const std::size_t space = std::min(c.out.find(' ', from), c.out.size());
            out += PathOf(c.out.substr(from, space - from)) + "\n";
            from = space + 1;
        }
        EXPECT_EQ(r.out, out) << c.args;
        EXPECT_EQ(r.err, c.err) << c.args;
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
        EXPECT_NE(Read(dir / "Ccontent1.html").find("gamma"), std::string::npos) << c.args;
    }
}

// Outlines of one run that would write the same pages, or whose pages would replace another outline of the run,
// are refused before anything is written, each naming the other; the others are converted.
TEST_F(CliTest, LinkRules)
{
    Write("m.txt", ".Man\nSee the Options of passwd.\n..pass\n..Options\nUse pass and -l.\n...-l\nLock.\n");
    struct Case {
        std::string args;
        std::vector<std::string> links; // in Mancontent.html, each with the three bytes after it
    };
    // In page order. The three bytes after a link tell the pass cut out of passwd from the one
    // standing alone; the smart rule drops the former and the link on -l.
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
            // Cuts from the > that ends the opening tag: 7 is the four bytes of </a> and the three
            // that follow, so the link in passwd gives ">pass</a>wd.".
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
    // The kept link has an empty reason and its sentence with the text in double brackets; the
    // dropped one has its reason and no sentence. Kept rows come first, though passwd stands
    // earlier in the text.
    EXPECT_EQ(Read(dir / "r.tsv"),
              "source\tsource page\ttarget\ttarget page\ttext\tdropped by\tsource place\ttarget place\tsentence\n"
              "Man\tMancontent.html#000000\tpass\tMancontent.html#000002\tpass\t\tMan\tpass\tSee passwd and [[pass]].\n"
              "Man\tMancontent.html#000000\tpass\tMancontent.html#000002\tpass\tcut word\tMan\tpass\t\n");
    // A directory under the report's name makes writing the report fail whatever rights the test
    // runs with.
    fsys::create_directory(dir / "report");
    r = Run("--link-report report m.txt");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, "report: Is a directory\n");
    EXPECT_EQ(r.out, (dir / "Manindex.html").string() + "\n") << "the pages are written all the same";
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

} // namespace quillmere
