// The dialog's Load and Export commands as every face meets them: what they ask of the face, in which order.

#include "dialog/dialog_commands.h"
#include "tests/memory_file_system.h"
#include "platform/work_pool.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// Records every call of the commands as one line, and answers the file dialog, the questions and the browser.
class CRecordingFace : public IDialogFace {
public:
    // One list for all methods, so it records the order of calls across them, which is what the
    // tests compare.
    std::vector<std::string> calls;
    std::deque<std::string> files;        // answers of the file dialog; empty: cancelled
    MessageAnswer answer = MessageAnswer::No; // of every Yes/No question
    // Returned by OpenInBrowser as it is: empty means the page opened, a text is the reason it did
    // not.
    std::optional<std::string> browserFailure;

    // The call is recorded before the answer is looked up, so a cancelled dialog leaves a line
    // too. Answers are used up from the front, one per call.
    std::optional<std::string> ChooseFile(const std::string& label, const std::string& pattern,
                                          const std::string& folder) override
    {
        calls.push_back("choose " + label + " " + pattern + " in " + folder);
        if (files.empty()) return std::nullopt;
        std::string file = files.front();
        files.pop_front();
        return file;
    }
    MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons) override
    {
        // Indexed by the value of MessageIcon, so the names must stand in the order of its
        // enumerators.
        static constexpr const char* kIcons[] = {"information", "stop", "question", "warning"};
        calls.push_back(std::string(kIcons[static_cast<int>(icon)]) + ": " + text);
        // The prepared answer goes to Yes/No questions only; a plain message gets Ok.
        return buttons == MessageButtons::YesNo ? answer : MessageAnswer::Ok;
    }
    std::optional<std::string> OpenInBrowser(const std::string& path) override
    {
        calls.push_back("browse " + path);
        return browserFailure;
    }
    void RememberSettings(const DialogSettings& settings) override
    {
        // Only the folder is written down; a change to another setting would not show in the list.
        calls.push_back("remember folder " + settings.lastFolder);
    }
    void SetCaption(const std::string& caption) override { calls.push_back("caption " + caption); }
    void ShowLoadedOptions(const std::string& styleSheet) override { calls.push_back("options " + styleSheet); }
    void EnableExport() override { calls.push_back("enable export"); }
    void BeginWait() override { calls.push_back("wait"); }
    void EndWait() override { calls.push_back("end wait"); }
    void BeginExport() override { calls.push_back("export"); }
    void ExportProgress(std::size_t written, std::size_t total) override
    {
        calls.push_back("progress " + std::to_string(written) + "/" + std::to_string(total));
    }
    void EndExport() override { calls.push_back("end export"); }
};

class DialogCommandsTest : public ::testing::Test {
protected:
    // Two sources serve the tests: an outline whose text mentions its own subheading, and a file
    // without a heading, which cannot be loaded as an outline.
    DialogCommandsTest()
    {
        fs.files["/docs/manual.txt"] = ".Manual\nSee Usage.\n..Usage\nRun it.\n";
        fs.files["/docs/plain.txt"] = "no heading\n";
    }
    // Hands over the calls so far and leaves the list empty, so the next comparison sees only what
    // came after. Tests also call it just to discard the calls of their preparation.
    std::vector<std::string> TakeCalls()
    {
        std::vector<std::string> calls;
        std::swap(calls, face.calls);
        return calls;
    }

    MemoryFileSystem fs;
    CWorkPool pool{2};
    CRecordingFace face;
    // Keeps a reference to face and gets the addresses of fs and pool, so it must stay the last
    // member, built after them and destroyed before them.
    CDialogCommands commands{face, EngineEnv{.fileSystem = &fs, .pool = &pool}};
};

using Calls = std::vector<std::string>;

TEST_F(DialogCommandsTest, LoadShowsTheOutlineAndExportOpensItsFramesetPage)
{
    face.files = {"/docs/manual.txt"};
    commands.OnLoad();
    // The folder is remembered before the file is read, and the wait ends before the message
    // appears, so the user never answers a box under a wait cursor. Export is enabled last, once
    // caption and options show the new outline.
    EXPECT_EQ(TakeCalls(), (Calls{"choose text file (*.txt) *.txt in ", "remember folder /docs/", "wait", "end wait", "information: 読み込みました",
                              "caption /docs/manual.txt", "options Manual.css", "enable export"}));

    face.answer = MessageAnswer::Yes;
    ExportOptions options;
    options.splitLevel = 0;
    commands.OnExport(options);
    // The question comes after the export has ended, and the browser is called only because the
    // answer is Yes; with the default No the list would end at the question.
    EXPECT_EQ(TakeCalls(), (Calls{"export", "wait", "progress 1/4", "progress 2/4", "progress 3/4", "progress 4/4",
                              "end wait",
                              "end export", "question: 生成したファイルを開きますか？", "browse /docs/Manualindex.html"}));
    EXPECT_TRUE(fs.files.contains("/docs/Manualcontent.html"));
}

TEST_F(DialogCommandsTest, FileDialogOpensInTheFolderOfTheLastChoice)
{
    DialogSettings settings;
    settings.lastFolder = "/docs/";
    commands.UseSettings(settings);
    // The first choice lies in the folder already set, so nothing is remembered; the second moves
    // to /other/. That file does not exist in fs, which shows that the folder follows the choice
    // and not the success of the load.
    face.files = {"/docs/plain.txt", "/other/guide.txt"};
    commands.OnLoad();
    commands.OnLoad();
    commands.OnLoad(); // cancelled
    Calls chosen;
    // Loading adds waits and messages that do not matter here, so only the dialog and folder calls
    // are kept, in their order.
    for (const std::string& call : TakeCalls())
        if (call.starts_with("choose") || call.starts_with("remember")) chosen.push_back(call);
    EXPECT_EQ(chosen, (Calls{"choose text file (*.txt) *.txt in /docs/", "choose text file (*.txt) *.txt in /docs/",
                             "remember folder /other/", "choose text file (*.txt) *.txt in /other/"}));
    EXPECT_EQ(commands.Settings().lastFolder, "/other/");
}

TEST_F(DialogCommandsTest, SettingsReachLoadAndExport)
{
    // The file is valid UTF-8, and as CP932 it reads otherwise: its title, "手引" in UTF-8, is other bytes there.
    fs.files["/docs/tebiki.txt"] = ".\xe6\x89\x8b\xe5\xbc\x95\nSee Usage.\n..Usage\n";
    DialogSettings settings;
    settings.encoding = EncodingMode::Cp932;
    settings.layout = Layout::Modern;
    settings.links = LinkRule::None;
    settings.writeStyleSheet = true;
    // Set before loading, since the encoding takes effect when the file is read.
    commands.UseSettings(settings);
    commands.LoadFile("/docs/tebiki.txt");
    EXPECT_EQ(commands.Summary().encoding, EncodingMode::Cp932);
    commands.LoadFile("/docs/manual.txt");
    commands.OnExport(ExportOptions{});
    ASSERT_TRUE(fs.files.contains("/docs/Manualcontent1.html"));
    const std::string& page = fs.files["/docs/Manualcontent1.html"];
    EXPECT_NE(page.find("<!DOCTYPE html>"), std::string::npos) << "the modern layout";
    // Usage has the second content page, so a cross-link to it would contain this name and a #.
    EXPECT_EQ(page.find("Manualcontent2.html#"), std::string::npos) << "no cross-link to Usage";
    EXPECT_TRUE(fs.files.contains("/docs/Manual.css")) << "the linked style sheet written";

    DialogSettings plain;
    plain.writeStyleSheet = false;
    commands.UseSettings(plain);
    // The first export wrote this file; it must go, or the last check would find it whatever the
    // second export did.
    fs.files.erase("/docs/Manual.css");
    commands.LoadFile("/docs/manual.txt"); // the links are made once per load
    commands.OnExport(ExportOptions{});
    EXPECT_NE(fs.files["/docs/Manualcontent1.html"].find("Manualcontent2.html#"), std::string::npos);
    EXPECT_FALSE(fs.files.contains("/docs/Manual.css"));
}

TEST_F(DialogCommandsTest, FailedLoadKeepsTheLoadedOutlineForExport)
{
    commands.LoadFile("/docs/manual.txt");
    TakeCalls();
    const struct {
        std::string file;
        // A missing file and one without a heading share the first line of the message and differ
        // in the reason; a file that exists but cannot be read has a first line of its own.
        std::string message;
    } cases[] = {
        {"/docs/plain.txt", "stop: 階層付ファイルとして認識出来ませんでした。\n/docs/plain.txt: ドットで始まる行がありません"},
        {"/docs/missing.txt",
         "stop: 階層付ファイルとして認識出来ませんでした。\n/docs/missing.txt: No such file or directory"},
        {"/docs/broken.txt", "stop: 次のファイルを読み込めませんでした。\n/docs/broken.txt: Input/output error"},
    };
    // The bytes are a valid outline, so the load can fail only through the read error set on the
    // next line.
    fs.files["/docs/broken.txt"] = ".Broken\n";
    fs.unreadable["/docs/broken.txt"] = "Input/output error";
    for (const auto& c : cases) {
        commands.LoadFile(c.file);
        // No caption, options or enable call may appear: the face goes on showing the outline
        // loaded before, as Summary does.
        EXPECT_EQ(TakeCalls(), (Calls{"wait", "end wait", c.message})) << c.file;
        EXPECT_EQ(commands.Summary().sourcePath, "/docs/manual.txt");
    }
    // The export must still work on manual.txt after three failed loads, and ends at the question
    // because the face answers No.
    commands.OnExport(ExportOptions{});
    const Calls calls = TakeCalls();
    EXPECT_EQ(calls.back(), "question: 生成したファイルを開きますか？");
    EXPECT_TRUE(fs.files.contains("/docs/Manualindex.html"));
}

TEST_F(DialogCommandsTest, NothingLoadedExportsNothing)
{
    commands.OnLoad(); // cancelled
    commands.LoadFile("/docs/plain.txt");
    TakeCalls();
    commands.OnExport(ExportOptions{});
    // Not even a wait or a message: without a loaded outline the command returns before it touches
    // the face.
    EXPECT_EQ(TakeCalls(), Calls{});
    EXPECT_FALSE(fs.files.contains("/docs/Manualindex.html"));
}

TEST_F(DialogCommandsTest, BrowserThatFailsIsReportedWithThePage)
{
    commands.LoadFile("/docs/manual.txt");
    face.answer = MessageAnswer::Yes;
    face.browserFailure = "xdg-open: no method available";
    TakeCalls();
    commands.OnExport(ExportOptions{});
    const Calls calls = TakeCalls();
    // Stops the test here if there are too few calls, as size() - 2 would wrap around below and
    // index outside the list.
    ASSERT_GE(calls.size(), 2U);
    EXPECT_EQ(calls[calls.size() - 2], "browse /docs/Manualindex.html");
    EXPECT_EQ(calls.back(), "warning: 次のファイルをブラウザで開けませんでした。\n/docs/Manualindex.html: "
                            "xdg-open: no method available");
}

} // namespace
