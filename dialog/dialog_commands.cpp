#include "dialog/dialog_commands.h"

#include "dialog/dialog_face.h"
#include "platform/paths.h"
#include "platform/work_pool.h"

#include <vector>

namespace {

// Holds a state of the face for a scope (begun at its start, ended at its end, also when it is left by an exception).
class CFaceScope {
public:
    using Step = void (IDialogFace::*)();
    CFaceScope(IDialogFace& face, Step begin, Step end) : m_face(face), m_end(end) { (m_face.*begin)(); }
    ~CFaceScope() { (m_face.*m_end)(); }
    CFaceScope(const CFaceScope&) = delete;
    CFaceScope& operator=(const CFaceScope&) = delete;

private:
    IDialogFace& m_face;
    Step m_end;
};

// The failures, each as "PATH: reason" on a line of its own, under a heading line.
std::string FailureReport(const std::string& heading, const std::vector<CFileFailure>& failures)
{
    std::string text = heading;
    for (const CFileFailure& failure : failures) text += "\n" + failure.path + ": " + failure.reason;
    return text;
}

} // namespace

CDialogCommands::CDialogCommands(IDialogFace& face, const EngineEnv& env, UiLanguage language)
    : m_face(face), m_texts(language), m_env(env),
      m_ownPool(env.pool ? nullptr : std::make_unique<CWorkPool>(DefaultPoolThreads()))
{
    if (m_ownPool) m_env.pool = m_ownPool.get();
    m_converter = std::make_unique<COutlineConverter>(m_env);
}

CDialogCommands::~CDialogCommands() = default;

const OutlineSummary& CDialogCommands::Summary() const
{
    return m_converter->Summary();
}

void CDialogCommands::Message(const std::string& text, MessageIcon icon)
{
    m_face.ShowMessage(text, icon, MessageButtons::Ok);
}

void CDialogCommands::OnLoad()
{
    const std::optional<std::string> path = m_face.ChooseFile("text file (*.txt)", "*.txt", m_settings.lastFolder);
    if (!path) return;
    if (std::string folder = DirectoryOf(*path); folder != m_settings.lastFolder) {
        m_settings.lastFolder = std::move(folder);
        m_face.RememberSettings(m_settings);
    }
    LoadFile(*path);
}

void CDialogCommands::LoadFile(const std::string& path)
{
    // Read into an outline of its own: the loaded one, which the caption names and Export writes, stays until the
    // new one is known to be an outline.
    auto fresh = std::make_unique<COutlineConverter>(m_env);
    const LoadResult loaded = [&] {
        const CFaceScope wait(m_face, &IDialogFace::BeginWait, &IDialogFace::EndWait);
        return fresh->Load(path, m_settings.encoding);
    }();
    if (loaded.status == LoadResult::Status::ReadError) {
        Message(
            FailureReport(m_texts.Text("DialogCommands", "次のファイルを読み込めませんでした。"), {*loaded.failure}),
            MessageIcon::Stop);
        return;
    }
    if (!loaded.Loaded()) {
        // Either the file could not be opened, and the system says why, or nothing in it is a heading.
        const CFileFailure found =
            loaded.failure ? *loaded.failure
                           : CFileFailure{path, m_texts.Text("DialogCommands", "ドットで始まる行がありません")};
        Message(FailureReport(m_texts.Text("DialogCommands", "階層付ファイルとして認識出来ませんでした。"), {found}),
                MessageIcon::Stop);
        return;
    }
    m_converter = std::move(fresh);

    const OutlineSummary& outline = m_converter->Summary();
    Message(m_texts.Text("DialogCommands", "読み込みました"), MessageIcon::Information);
    m_face.SetCaption(outline.sourcePath);
    // The controls are not read first: what was changed in them since the last Export gives way to the members.
    m_face.ShowLoadedOptions(outline.styleSheet);
    m_face.EnableExport();
}

void CDialogCommands::OnExport(const ExportOptions& options)
{
    if (!m_converter->Summary().loaded) return;

    const ExportResult result = [&] {
        const CFaceScope exporting(m_face, &IDialogFace::BeginExport, &IDialogFace::EndExport);
        const CFaceScope wait(m_face, &IDialogFace::BeginWait, &IDialogFace::EndWait);
        ExportOptions settled = options;
        settled.layout = m_settings.layout;
        settled.links = m_settings.links;
        settled.writeStyleSheet = m_settings.writeStyleSheet;
        settled.progress = [this](std::size_t written, std::size_t total) { m_face.ExportProgress(written, total); };
        return m_converter->Export(settled);
    }();

    if (!result.failures.empty()) {
        Message(FailureReport(m_texts.Text("DialogCommands", "次のファイルを書き出せませんでした。"), result.failures),
                MessageIcon::Warning);
        // A write error ended the export before its last page, and without the frameset page there is nothing to
        // open: either way the question is not asked.
        if (!result.completed || !result.indexWritten) return;
    }
    if (m_face.ShowMessage(m_texts.Text("DialogCommands", "生成したファイルを開きますか？"), MessageIcon::Question,
                           MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    if (const std::optional<std::string> reason = m_face.OpenInBrowser(result.indexPath))
        Message(FailureReport(m_texts.Text("DialogCommands", "次のファイルをブラウザで開けませんでした。"),
                              {{result.indexPath, *reason}}),
                MessageIcon::Warning);
}
