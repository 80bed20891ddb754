#pragma once

#include "dialog/dialog_face.h"
#include "quillmere/converter.h"
#include "texts/texts.h"

#include <memory>
#include <string>

class CWorkPool;

// The Load and Export commands of the dialog, the same for every face: what they read and write, what they show and
// what they change in the dialog, through the face. They own the loaded outline for the whole run.
class CDialogCommands {
public:
    // The face and, when given, the environment the converters work in must outlive the commands. The messages are in
    // language.
    explicit CDialogCommands(IDialogFace& face, const EngineEnv& env = {},
                             UiLanguage language = UiLanguage::Japanese);
    ~CDialogCommands();
    CDialogCommands(const CDialogCommands&) = delete;
    CDialogCommands& operator=(const CDialogCommands&) = delete;

    // "読み込み": the open-file dialog in the last folder, then LoadFile with the chosen file; cancelled, nothing
    // happens.
    void OnLoad();
    // Loads the outline at path (full path) in the code page of the settings and shows the result. A file that is no
    // outline or cannot be read leaves the loaded outline as it was.
    void LoadFile(const std::string& path);
    // "書き出し" with the options the face read from its controls and the layout, link rule and style sheet writing of
    // the settings: converts the loaded outline, reports what could not be written and offers to open the frameset
    // page. Does nothing while no outline is loaded.
    void OnExport(const ExportOptions& options);

    const DialogSettings& Settings() const { return m_settings; }
    // The settings the commands work with from now on: at start those the face stored, later those the user chose.
    void UseSettings(const DialogSettings& settings) { m_settings = settings; }

    // The outline as the last Load left it.
    const OutlineSummary& Summary() const;

private:
    void Message(const std::string& text, MessageIcon icon);

    IDialogFace& m_face;
    CTexts m_texts;
    EngineEnv m_env;
    std::unique_ptr<CWorkPool> m_ownPool; // when the environment gives none
    std::unique_ptr<COutlineConverter> m_converter;
    DialogSettings m_settings;
};
