// quillmere-convert as a user runs it on a POSIX system: limits set by the shell, devices, FIFOs, permissions,
// the shell's completions, the system's messages.

#include "tests/cli_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sys/stat.h>

namespace quillmere {

namespace fsys = std::filesystem;

namespace {

// The first run shows that the sheet is written when there is none; the second, that one already
// there is kept and is no error.
TEST_F(CliTest, WriteStyleSheetNeverTouchesAnExistingOne)
{
    Write("o.txt", ".Doc\nText.\n");
    ASSERT_EQ(Run("--write-stylesheet o.txt").exitCode, 0);
    const std::string written = Read(dir / "Doc.css");
    EXPECT_NE(written.find("prefers-color-scheme: dark"), std::string::npos);
    EXPECT_FALSE(fsys::exists(dir / "Docsite.css")) << "the frameset layout has no default sheet of its own";
    Write("Doc.css", "body { color: red }\n");
    // The mode is checked along with the bytes, because a new file put in the old one's place
    // would lose the owner-read-only permission.
    fsys::permissions(dir / "Doc.css", fsys::perms::owner_read, fsys::perm_options::replace);
    const Result r = Run("--write-stylesheet o.txt");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Read(dir / "Doc.css"), "body { color: red }\n");
    EXPECT_EQ(fsys::status(dir / "Doc.css").permissions(), fsys::perms::owner_read);
}

TEST_F(CliTest, NotAnOutline)
{
    Write("plain.txt", "no heading here\n");
    // The message repeats the path as it was typed, not made absolute. A missing directory gives
    // the same reason as a missing file, since the system reports both alike.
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

// Control characters of a title reach the terminal escaped; a path too long to be a file name is listed shortened.
TEST_F(CliTest, PrintedPathsShowControlCharactersAndLongPathsShortened)
{
    // The bytes C2 9B are one control character, U+009B, in UTF-8. It is printed as two escapes,
    // one for each byte, while the file name on disk keeps the raw bytes.
    Write("bell.txt", ".Bell\x07\x1b[2J\xC2\x9B\nbody\n");
    // The job count is larger than a 64-bit integer can hold, and must be accepted rather than
    // refused or wrapped round to a small number.
    Result r = Run("bell.txt -j 99999999999999999999");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, (dir / "Bell").string() + "\\x07\\x1b[2J\\xc2\\x9bindex.html\n");
    EXPECT_TRUE(fsys::exists(dir / "Bell\x07\x1b[2J\xC2\x9Bindex.html"));

    // Four bytes of escape sequence and 600 letters make 604 bytes, well over the 255 a file name
    // can have, before any page suffix is added.
    const std::string title = "\x1b]0;" + std::string(600, 'x');
    Write("long.txt", "." + title + "\nbody\n");
    r = Run("long.txt");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_TRUE(r.out.empty());
    // A title longer than a file name can be is one failure, naming the frameset page.
    const std::string begin = dir.string() + "/\\x1b]0;";
    const std::string reason = ": File name too long: the title alone is longer than a file name can be here (255 "
                               "bytes), so no page is written\n";
    ASSERT_TRUE(r.err.ends_with("index.html" + reason)) << r.err;
    // With the fixed reason cut off the end, what is left is the printed path: its start is
    // intact, the middle is replaced by "...", and the control character is still escaped.
    const std::string path = r.err.substr(0, r.err.size() - reason.size());
    EXPECT_EQ(path.rfind(begin, 0), 0U) << path;
    EXPECT_NE(path.find("x...x"), std::string::npos) << path;
    EXPECT_EQ(path.find('\n'), std::string::npos) << path;
    EXPECT_LT(path.size(), 250U) << path;
}

TEST_F(CliTest, PrintedPathThatCannotBeWrittenExitsThree)
{
    Write("g.txt", ".G\nbody\n");
    // Writes to /dev/full fail as on a full disk, so the pages can be written and just the
    // printing of their path fails.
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
    // The limit is in KiB, so about 102 million bytes face a file of 314,572,800. The && keeps the
    // converter from running without the limit if the shell cannot set it.
    const Result r = Run("big.txt", "ulimit -v 100000 && ");
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, (dir / "big.txt").string() + ": out of memory\n");
}

TEST_F(CliTest, FilesThatCannotBeReadOrWrittenExitThree)
{
    fsys::create_directory(dir / "folder.txt");
    ASSERT_EQ(mkfifo((dir / "fifo.txt").c_str(), 0600), 0);
    Result r;
    // Opening a FIFO that has no writer would block, and /dev/zero has no end, so timeout turns a
    // hang into a failed exit code. Joining dir with the absolute /dev/zero gives /dev/zero
    // itself, so one expression makes the expected path for all three.
    for (const std::string input : {"folder.txt", "fifo.txt", "/dev/zero"}) {
        r = Run(input, "timeout 20 ");
        EXPECT_EQ(r.exitCode, 3) << input;
        EXPECT_EQ(r.err, fsys::absolute(dir / input).string() + ": not a regular file\n");
    }

    Write("g.txt", ".G\nbody\n");
    // A directory holds the name of the tree page, so that page cannot be put in place. The
    // frameset page comes earlier and is still listed, although the exit status is 3.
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
    // Passing the limit also raises SIGXFSZ, which ends a process by default. Exit status 3 with a
    // message shows that the converter outlives the signal and reports the failed write.
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, (dir / "Gcontent.html").string() + ": File too large\n");
    std::vector<std::string> names;
    for (const auto& entry : fsys::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted; by byte value "Gindex.html" comes
    // before "g.txt". Run has already removed its own .out and .err.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Gindex.html", "g.txt"})) << "no temporary file, no half page";
}

// A page in the middle that does not fit ends the export there: the pages before it are whole, none after it is
// written, and no unnamed page left over takes a name.
TEST_F(CliTest, FileSizeLimitInTheMiddleEndsTheExportThere)
{
    // At split level 1 the title's page is Gcontent1, A is Gcontent2 and B, with its 4000 letters,
    // is Gcontent3, the one that does not fit. C, D and the tree page would come after it.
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
    // Mounting needs root, which unshare -r grants inside a user namespace; where the system
    // forbids that, the test is skipped.
    if (std::system("unshare -rm true >/dev/null 2>&1") != 0) GTEST_SKIP() << "no user and mount namespaces here";
    Write("g.txt", ".G\n" + std::string(40000, 'x') + "\n");
    const fsys::path disk = dir / "disk";
    fsys::create_directory(disk);
    // The outline's 40,000 bytes take up most of the 64 KB, which leaves room for the small
    // frameset page but not for a content page holding the same text again.
    const std::string mount = "mount -t tmpfs -o size=64k tmpfs '" + disk.string() + "' && cp '" +
                              (dir / "g.txt").string() + "' '" + disk.string() + "/' && ";
    const std::string convert = "'" QUILLMERE_CONVERT "' --split-level 0 '" + disk.string() + "/g.txt'";
    // The script is passed to the inner sh in double quotes, so the $ is escaped. Otherwise the
    // outer shell would put in a status of its own before the converter had run.
    const std::string listing = "; echo exit \\$?; ls -a '" + disk.string() + "'";
    // The remount command is either empty or ends in &&, because it is pasted between the mount
    // and the conversion. The failed pages stand in the order of their messages, and the last
    // member is what ls -a prints, so a leftover hidden file would show too.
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
        // The converter's errors go to a file outside the small disk, which is full or read-only
        // by then.
        const std::string script = mount + c.remount + convert + " 2>'" + (dir / "err").string() + "'" + listing;
        // Run puts the converter in front of its arguments, so a silent --version uses that up and
        // the rest can be any shell command. The mount goes away with its namespace, so each case
        // starts with an empty disk directory.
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
    // An empty second member leaves the wording open; such a case is still held to exit status 2
    // and a single line with the command's name in front.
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
        // Exactly one newline means one line of error, with no usage text after it.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
        EXPECT_EQ(r.err.rfind("quillmere-convert: ", 0), 0U) << r.err;
        if (!says.empty()) {
            EXPECT_EQ(r.err, "quillmere-convert: " + says + "\n");
        }
    }
    // The variable is checked like an option, though the message names the variable and quotes its
    // value.
    const Result r = Run("a.txt", "QUILLMERE_THREADS=all ");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "quillmere-convert: QUILLMERE_THREADS must be a whole number of 1 or more, not \"all\"\n");
    // Checked after all the cases, so this covers each of them: a usage error is found before a
    // page or a link report is written.
    EXPECT_FALSE(fsys::exists(dir / "Aindex.html"));
    EXPECT_FALSE(fsys::exists(dir / "r.tsv"));
}

TEST_F(CliTest, CompletionsOfferEveryOption)
{
    const Result help = Run("--help");
    const std::string bash = Read(fsys::path(QUILLMERE_COMPLETIONS) / "quillmere-convert.bash");
    const std::string zsh = Read(fsys::path(QUILLMERE_COMPLETIONS) / "_quillmere-convert");
    std::set<std::string> options;
    // Takes each run of text from "--" up to a space, comma, equals sign or line end, so
    // "--jobs=N" would give "--jobs". The set drops repeats.
    for (std::size_t p = help.out.find("--"); p != std::string::npos; p = help.out.find("--", p + 2))
        options.insert(help.out.substr(p, help.out.find_first_of(" ,=\n", p) - p));
    // Without this, help text that yielded no options would let the loop below pass with nothing
    // checked.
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
    // The completion function is called as bash would call it, with the words typed and the index
    // of the one being completed. "--li" fits two options, and "s" after --links fits one value.
    Result r = Run("--version >/dev/null; " + complete);
    EXPECT_EQ(r.out, "--links --link-report\nsmart\n") << r.err;
    // So does zsh, typed into as a user types.
    const std::pair<std::string, std::string> zshCases[] = {
        {"quillmere-convert --li", "--links        -- which mentions of headings become links"},
        {"quillmere-convert --links ", "smart  -- the mentions a reader can trust"},
    };
    // The second typed line ends in a space, so zsh is asked for a value of --links and not for
    // the option itself.
    for (const auto& [typed, shown] : zshCases) {
        r = Run("--version >/dev/null; zsh -f '" QUILLMERE_SOURCE "/tests/zsh_complete.zsh' '" QUILLMERE_COMPLETIONS
                "' '" + typed + "' '" + shown + "'");
        EXPECT_NE(r.out.find(shown), std::string::npos) << typed << ": " << r.out << r.err;
    }
}

// The messages are in the language of the user's locale: the first of LC_ALL, LC_MESSAGES and LANG that is set.
TEST_F(CliTest, MessagesInTheUsersLanguage)
{
    Write("plain.txt", "no heading here\n");
    const std::string japanese =
        "plain.txt: 階層付ファイルとして認識出来ませんでした。(ドットで始まる行がありません)\n";
    const std::string english = "plain.txt: not recognised as a hierarchical text file (no line begins with a dot)\n";
    // An empty variable counts as unset and the next one decides. The language must match as a
    // whole: "jam" begins with "ja" but gets English, as does any language without messages of its
    // own here. The encoding in the locale does not change the bytes printed.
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

} // namespace

// Clashes are found before anything is written, and both outlines of a pair are refused, so the
// result does not depend on which was named first. Outlines outside a clash are converted as
// usual, though the exit status is still 3.
TEST_F(CliTest, OutlinesThatWouldWriteTheSamePagesOrOverAnotherAreRefused)
{
    Write("a.txt", ".Same\nfrom a\n");
    Write("b.txt", ".Same\nfrom b\n");
    Write("p.txt", ".P\nbody\n");
    Write("Ptree.html", ".Q\nan outline named as a page of p.txt\n");
    Write("c.txt", ".Other\nbody\n");
    fsys::create_directory(dir / "sub");
    // Has the same title as a.txt and b.txt, but its pages go into its own directory, so it
    // clashes with neither.
    Write("sub/same.txt", ".Same\nelsewhere\n");
    const Result r = Run("a.txt p.txt c.txt b.txt Ptree.html sub/same.txt");
    EXPECT_EQ(r.exitCode, 3);
    const std::string a = (dir / "a.txt").string(), b = (dir / "b.txt").string(), p = (dir / "p.txt").string(),
                      tree = (dir / "Ptree.html").string();
    // Messages follow the order of the arguments, each naming the other outline of its pair:
    // a.txt, p.txt, b.txt, then Ptree.html.
    EXPECT_EQ(r.err, a + ": not converted: its pages would have the names of the pages of " + b + "\n" + p +
                         ": not converted: a page of it would replace the outline " + tree + "\n" + b +
                         ": not converted: its pages would have the names of the pages of " + a + "\n" + tree +
                         ": not converted: it has the name of a page of " + p + "\n");
    EXPECT_EQ(r.out, (dir / "Otherindex.html").string() + "\n" + (dir / "sub/Sameindex.html").string() + "\n");
    for (const char* page : {"Sameindex.html", "Pindex.html", "Qindex.html"}) EXPECT_FALSE(fsys::exists(dir / page));
    // Had p.txt been converted, its tree page would have replaced this outline, so its text must
    // be unchanged.
    EXPECT_EQ(Read(dir / "Ptree.html"), ".Q\nan outline named as a page of p.txt\n");
    EXPECT_NE(Read(dir / "sub/Samecontent1.html").find("elsewhere"), std::string::npos);

    // The style sheet an outline's export writes, Xsite.css, would have the name of the modern layout's style sheet
    // of the outline titled X.
    Write("xsite.txt", ".Xsite\nbody\n");
    Write("x.txt", ".X\nbody\n");
    const std::string xsite = (dir / "xsite.txt").string(), x = (dir / "x.txt").string();
    // The option is what makes these two clash: "Xsite" plus ".css" and "X" plus "site.css" are
    // the same name.
    const Result sheets = Run("--write-stylesheet xsite.txt x.txt");
    EXPECT_EQ(sheets.exitCode, 3);
    EXPECT_EQ(sheets.err, xsite + ": not converted: the style sheet it writes would have the name of a page of " + x +
                              "\n" + x + ": not converted: a page of it would have the name of the style sheet " +
                              "written for " + xsite + "\n");
    EXPECT_FALSE(fsys::exists(dir / "Xsite.css"));
    ASSERT_EQ(Run("xsite.txt x.txt").exitCode, 0) << "without the style sheet written, the two go together";
}

} // namespace quillmere
