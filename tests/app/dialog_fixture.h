#pragma once

#include "fake_services.h"

#include "app/quillmere_dlg.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

class QAbstractButton;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// Stores the default settings, so that the next dialog starts with them whatever an earlier one stored.
void ResetSettings();

// The main dialog on screen with answering services, and a temporary directory for outline files. It starts with
// the default settings.
class DialogFixture {
public:
    // The commands' messages in language; the dialog's texts in the translation installed.
    explicit DialogFixture(UiLanguage language = UiLanguage::Japanese);

    // Whether the dialog came up as the active window; every test checks this first.
    bool IsUp() const { return m_bUp; }

    // Writes bytes into the temporary directory (subdirectories made as needed); returns the full path.
    QString WriteFile(const QString& name, const QByteArray& bytes) const;
    // Answers the next file dialog with path (empty: cancel) and clicks "読み込み".
    void Load(const QString& path);
    // Answers the question with answer, if it comes, and clicks "書き出し".
    void Export(int answer);

    QPushButton* Button(int id) const;
    QCheckBox* Check(int id) const;
    QLineEdit* StyleSheetEdit() const;
    // The radio button of split level index (0: "無し" .. 3: "３").
    QRadioButton* SplitRadio(int index) const;
    // Sets a check box by clicking it, as a user would.
    void SetCheck(int id, bool checked) const;
    void TypeStyleSheet(const QString& text) const;

    QTemporaryDir m_dir;
    CFakeServices m_services;
    std::unique_ptr<CQuillmereDlg> m_dlg;

private:
    bool m_bUp = false;
};

// Clicks a check box or radio button on its indicator.
void ClickIndicator(QAbstractButton* button);

// The outline that most tests load: root heading "Manual" with two sections.
QByteArray ManualOutline();

// Runs the events queued on target so far, and those that they queue in turn, as the event loop does; false when
// they do not all run within the usual time of a wait. A test that expects a queued action not to happen checks
// after this, so that an action that merely comes late is still seen.
bool RunQueuedEvents(QObject& target);

// Runs whenShown on the next modal dialog that opens (it is expected to close that dialog), while action runs and
// waits in that dialog's loop. Returns whether one was shown.
bool WithModal(const std::function<void()>& action, const std::function<void(QWidget*)>& whenShown);
