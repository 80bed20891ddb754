/*
 * Drives the main dialog the way a user would, with real clicks on its controls, while the fake
 * services give the answers that file dialogs and message boxes would. Answers must be in place
 * before the click that needs them, since the click is handled before mouseClick returns. The free
 * functions help with what a click leaves behind: queued events and modal dialogs.
 */
#include "dialog_fixture.h"

#include "dialog/resource_ids.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace quillmere {

void ResetSettings()
{
    CSettingsStore().Save(DialogSettings{});
}

DialogFixture::DialogFixture(UiLanguage language)
{
    // Must come before the dialog is made, or it could start with what an earlier test stored.
    ResetSettings();
    m_dlg = std::make_unique<CQuillmereDlg>(m_services, language);
    m_dlg->show();
    m_bUp = QTest::qWaitForWindowActive(m_dlg.get());
}

QString DialogFixture::WriteFile(const QString& name, const QByteArray& bytes) const
{
    const QString path = m_dir.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // An empty path tells the caller that the file could not be opened or fully written.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return path;
}

void DialogFixture::Load(const QString& path)
{
    m_services.m_fileAnswers.push_back(path);
    QTest::mouseClick(Button(IDC_LOAD), Qt::LeftButton);
}

void DialogFixture::Export(int answer)
{
    // Replaces the list instead of adding to it, so an answer left from an export that asked
    // nothing cannot be used here.
    m_services.m_answers = {answer};
    QTest::mouseClick(Button(IDC_EXPORT), Qt::LeftButton);
}

QPushButton* DialogFixture::Button(int id) const
{
    return qobject_cast<QPushButton*>(m_dlg->GetDlgItem(id));
}

QCheckBox* DialogFixture::Check(int id) const
{
    return qobject_cast<QCheckBox*>(m_dlg->GetDlgItem(id));
}

QLineEdit* DialogFixture::StyleSheetEdit() const
{
    return qobject_cast<QLineEdit*>(m_dlg->GetDlgItem(IDC_STYLESHEET));
}

QRadioButton* DialogFixture::SplitRadio(int index) const
{
    // Relies on the four radio buttons having consecutive ids from IDC_SPLIT_NONE on.
    return qobject_cast<QRadioButton*>(m_dlg->GetDlgItem(IDC_SPLIT_NONE + index));
}

void ClickIndicator(QAbstractButton* button)
{
    // The default click position is the widget's centre, which can lie beyond a short label, where
    // a click does nothing.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
}

void DialogFixture::SetCheck(int id, bool checked) const
{
    // A click toggles, so a box already in the wanted state must be left alone.
    if (Check(id)->isChecked() != checked) ClickIndicator(Check(id));
}

void DialogFixture::TypeStyleSheet(const QString& text) const
{
    // Inserted as a paste would: key clicks cannot carry characters beyond the Latin ones.
    QLineEdit* edit = StyleSheetEdit();
    edit->selectAll();
    edit->insert(text);
}

bool RunQueuedEvents(QObject& target)
{
    // Queued calls on one object run in the order they were queued: the first marker runs after the events queued
    // before it, the second after those that these queued.
    bool done = false;
    QMetaObject::invokeMethod(
        &target,
        [&target, &done] { QMetaObject::invokeMethod(&target, [&done] { done = true; }, Qt::QueuedConnection); },
        Qt::QueuedConnection);
    return QTest::qWaitFor([&done] { return done; });
}

QByteArray ManualOutline()
{
    return ".Manual\nAbout this manual.\n..Install\nCopy it. See Usage.\n..Usage\nRun it.\n";
}

bool WithModal(const std::function<void()>& action, const std::function<void(QWidget*)>& whenShown)
{
    bool shown = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // Keeps polling while the dialog is active but not yet on screen.
        if (modal == nullptr || !modal->isVisible()) return;
        // Stopped first, so that a loop run by whenShown cannot call it a second time.
        poll.stop();
        shown = true;
        whenShown(modal);
    });
    poll.start();
    action();
    // When no dialog came, this keeps the timer from catching a later one.
    poll.stop();
    return shown;
}

} // namespace quillmere
